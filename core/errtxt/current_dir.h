// Leaving the current directory for a while. The toolkit remembers it on its own: the one
// saved-directory slot of the file system layer belongs to the application.
#pragma once

#include "zeb/fsys.h"

namespace zeb {

// Remembers the current directory and changes back to it when the scope ends.
class ReturnToDirectory {
public:
    ReturnToDirectory() : remembered_(zebk_fsys_get_dir(directory_) != FALSE) {}
    ~ReturnToDirectory()
    {
        if (remembered_)
            zebk_fsys_set_dir(directory_);
    }
    ReturnToDirectory(const ReturnToDirectory&) = delete;
    ReturnToDirectory& operator=(const ReturnToDirectory&) = delete;

    // Without it there would be no way back, so the caller stays where it is.
    bool remembered() const { return remembered_; }

private:
    char directory_[FILE_SPEC_DIR_SIZE]{};
    bool remembered_;
};

}  // namespace zeb
