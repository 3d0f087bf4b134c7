// Scope guards over the error frame stack.
#pragma once

#include "zeb/errmsg.h"

namespace zeb {

// An error frame pushed for the life of a scope. Calls into application code run inside one.
class ErrorFrame {
public:
    explicit ErrorFrame(void* object = nullptr, unsigned short kind = ERRFRM_KIND_ORDINARY)
    {
        zebv_errfrm_init(&frame_, object, kind);
    }
    ~ErrorFrame() { zebv_errfrm_destroy(&frame_); }
    ErrorFrame(const ErrorFrame&) = delete;
    ErrorFrame& operator=(const ErrorFrame&) = delete;

private:
    errfrm frame_{};
};

// A handler pushed on the innermost frame for the life of a scope.
class ScopedHandler {
public:
    ScopedHandler(ZEB_ERR_HANDLER handler, void* data) : handler_(handler)
    {
        zebv_errmsg_push_handler(handler, data);
    }
    ~ScopedHandler() { zebv_errmsg_pop_handler(handler_); }
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

private:
    ZEB_ERR_HANDLER handler_;
};

// A frame whose one handler takes every message and does nothing: what runs inside it
// reports nothing.
class QuietFrame {
public:
    QuietFrame() : handler_(&swallow, nullptr) {}

private:
    static BOOLEAN swallow(ZEB_ERRMSG*, void*) { return TRUE; }
    ErrorFrame frame_;
    ScopedHandler handler_;
};

// Records the running public entry point's name in the innermost frame for a scope.
class ApiMark {
public:
    explicit ApiMark(const char* name) { zebv_errfrm_mark_API(name); }
    ~ApiMark() { zebv_errfrm_unmark_API(); }
    ApiMark(const ApiMark&) = delete;
    ApiMark& operator=(const ApiMark&) = delete;
};

}  // namespace zeb
