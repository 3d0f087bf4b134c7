# Warnings are errors in every preset but the fuzz one; the compiler's own list plus the ones
# that catch width mistakes at the C interface. The fuzz preset builds with clang, which
# warns of casts inside the X headers' macros that gcc lets pass, so there they stay warnings.
option(ZEB_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" ON)

function(zeb_apply_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic
        -Wshadow -Wcast-qual -Wformat=2 -Wundef -Wnull-dereference
        $<$<BOOL:${ZEB_WARNINGS_AS_ERRORS}>:-Werror>
        $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual>)
endfunction()
