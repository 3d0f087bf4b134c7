// The extension-object record, for the classes built on it (navigation, text edit, tree view).
#pragma once

#include "zeb/qel.h"

namespace zeb {

struct QelRecord {
    const char* magic;  // QELMagic while the object lives
    WINDOW owner;       // for an application-wide object, the window it is handling while it runs
    unsigned short class_id;  // in the id map; 0 without a class name
    long value;
    QEL_HANDLER handler;
    long event_mask;  // bit n: the object wants events of type n
    void* data;       // the object's own; the creation data at first
    QelRecord* next;  // the next object of the chain, or of the chain it left
    BOOLEAN deleted;  // destroyed while its handler runs
    BOOLEAN app_wide;
    int in_use;                // handler calls now running
    QelRecord* next_deferred;  // link in the list of objects whose deletion waits
    bool dying;                // its destroy message is being sent; it is freed right after
};

inline QelRecord* record(QEL qel)
{
    return reinterpret_cast<QelRecord*>(qel);
}
inline QEL handle(QelRecord* q)
{
    return reinterpret_cast<QEL>(q);
}

}  // namespace zeb
