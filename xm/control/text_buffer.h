// The text of a password edit, and the text a format handler is shown, edited by character
// positions as the field counts them.
#pragma once

namespace zeb {

// At most 255 bytes of whole characters, always terminated.
class EditText {
public:
    static constexpr long kCapacity = 256;
    // The last position at which a password edit takes an insertion.
    static constexpr long kLastInsertPosition = 254;

    // Keeps the whole characters of text that fit.
    void assign(const char* text);
    // Replaces the characters from start to end (positions past the text count as its end)
    // by the length bytes of text, of which only whole characters that fit are kept. -1 when
    // a pure insertion of some text lies past last_insert, and nothing changes; else the
    // number of characters inserted.
    long replace(long start, long end, const char* text, long length, long last_insert);

    char* data() { return text_; }
    const char* data() const { return text_; }
    // Into a buffer of kCapacity bytes.
    void copy_to(char* buffer) const;

private:
    char text_[kCapacity]{};
};

}  // namespace zeb
