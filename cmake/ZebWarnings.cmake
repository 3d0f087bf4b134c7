# Warnings are errors in every preset; the compiler's own list plus the ones that catch width
# mistakes at the C interface.
function(zeb_apply_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Werror
        -Wshadow -Wcast-qual -Wformat=2 -Wundef -Wnull-dereference
        $<$<COMPILE_LANGUAGE:CXX>:-Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual>)
endfunction()
