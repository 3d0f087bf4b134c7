# Doxygen input filter for the public headers. The headers are written in plain C comments, and
# this turns them into documentation comments on the way in, without changing a line number:
#   - the first comment of the file documents the file;
#   - a comment that starts a line documents the declaration right below it; one followed by a
#     blank line is a heading for the lines after it and stays a plain comment;
#   - such a comment above a run of several declarations (no blank line between them) documents
#     each of them that has no comment of its own: the run becomes a member group;
#   - a comment that follows code on its line documents that code (a field, a constant).
# Characters that Doxygen would read as commands or markup are escaped inside comments, so that
# a text such as "%s" or "<id>" shows as it is written.
# Usage: awk -f doc-comments.awk header.h

function escape(s,    out, c, k) {
    out = ""
    for (k = 1; k <= length(s); k++) {
        c = substr(s, k, 1)
        out = out (index("\\%<>@&#", c) > 0 ? "\\" c : c)
    }
    return out
}

# The blank line that ends the declarations after the comment ending on line last, when they are
# two or more plain declarations (no braces); else 0. The group closes on that blank line rather
# than at the end of the last declaration, which may be a macro definition that would take the
# marker into its body.
function run_end(last,    k, count) {
    count = 0
    for (k = last + 1; k <= NR && line[k] !~ /^[ \t]*$/; k++) {
        if (index(line[k], "{") > 0 || index(line[k], "}") > 0 || line[k] ~ /^ZEB_END_DECLS/)
            return 0
        if (line[k] ~ /^(ZEB_API|typedef|extern|#define|[A-Za-z_])/)
            count++
    }
    return count >= 2 && k <= NR ? k : 0
}

# Prints an output line; the blank line after a member group closes it.
function emit(at, s) {
    print (at == group_end ? "/**@}*/" : s)
}

{ line[NR] = $0 }

END {
    seen_code = 0
    in_comment = 0
    group_end = 0
    for (i = 1; i <= NR; i++) {
        text = line[i]
        if (in_comment) {
            if (index(text, "*/") > 0)
                in_comment = 0
            emit(i, escape(text))
            continue
        }
        start = index(text, "/*")
        if (start == 0) {
            if (text !~ /^[ \t]*$/)
                seen_code = 1
            emit(i, text)
            continue
        }
        before = substr(text, 1, start - 1)
        after = escape(substr(text, start + 2))
        closes = index(after, "*/") > 0
        if (!closes)
            in_comment = 1
        if (substr(after, 1, 1) == "*" || substr(after, 1, 1) == "!") {
            emit(i, before "/*" after)
            continue
        }
        if (before !~ /^[ \t]*$/) {
            seen_code = 1
            emit(i, before "/**<" after)
            continue
        }
        last = i
        if (!closes)
            for (last = i + 1; last < NR && index(line[last], "*/") == 0; last++)
                ;
        if (!seen_code) {
            # Mark the end of the comment as the file's description.
            seen_code = 1
            if (last == i) {
                sub(/\*\//, "@file */", after)
                emit(i, before "/**" after)
            } else {
                emit(i, before "/**" after)
                for (k = i + 1; k < last; k++)
                    print escape(line[k])
                closing = escape(line[last])
                sub(/\*\//, "@file */", closing)
                emit(i, closing)
                i = last
                in_comment = 0
            }
            continue
        }
        if (last < NR && line[last + 1] ~ /^[ \t]*$/) {
            emit(i, before "/*" after)
            continue
        }
        opening = ""
        if (i > group_end) {
            group_end = run_end(last)
            if (group_end > 0)
                opening = "/**@{*/ "
        }
        emit(i, before opening "/**" after)
    }
}
