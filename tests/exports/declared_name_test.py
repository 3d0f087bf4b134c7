#!/usr/bin/env python3
"""The declaration shapes of the public headers, and the name check_exports reads from each."""
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import check_exports  # noqa: E402

CASES = [
    ("void zebv_qel_term(void)", "zebv_qel_term"),
    ("BOOLEAN zebk_print_start_thread(BOOLEAN (*function)(void* data), void* data)",
     "zebk_print_start_thread"),
    ("extern const char* const QELMagic", "QELMagic"),
    ("extern ATTR attr_tbl[84]", "attr_tbl"),
    ("extern struct _XGC* zeb_draw_gc", "zeb_draw_gc"),
    ("extern void (*zeb_hook)(int code)", "zeb_hook"),
    ("void (*zeb_get_hook(void))(int code)", "zeb_get_hook"),
]


class DeclaredName(unittest.TestCase):
    def test_each_shape(self):
        for declaration, name in CASES:
            with self.subTest(declaration=declaration):
                self.assertEqual(check_exports.declared_name(declaration), name)

    def test_braced_bodies_are_not_declarations(self):
        text = "typedef struct R { int a; long b; } R; void f(R r); enum { X = 1 };"
        self.assertEqual(list(check_exports.top_level_declarations(text)),
                         ["typedef struct R  R", " void f(R r)", " enum "])


if __name__ == "__main__":
    unittest.main()
