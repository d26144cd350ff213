#!/usr/bin/env python3
"""The two translation checks on small faulty sources: each fault is found,
and nothing else.

usage: checks_test.py LUPDATE [LUPDATE_OPTION...]
"""
import contextlib
import io
import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import check_translations  # noqa: E402
import untranslated_texts  # noqa: E402

LUPDATE = sys.argv[1] if len(sys.argv) > 1 else 'lupdate'
OPTIONS = sys.argv[2:]
FAULTY = HERE / 'faulty'


class TranslationCheck(unittest.TestCase):
    def test_finds_each_fault(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_translations.main(
                ['check', LUPDATE, str(FAULTY), str(FAULTY), 'de;fr', '--', *OPTIONS])
        lines = out.getvalue().splitlines()
        self.assertEqual(status, 1)
        found = {line.split(': ', 1)[1] if line.startswith('zembrak_') else line for line in lines[:-1]}
        self.assertEqual(found, {
            '[Faulty] "Gone": missing',
            '[Faulty] "Unfinished": unfinished',
            '[Faulty] "Save %1 as %2": placeholders [\'1\'] in "%1 speichern", source has [\'1\', \'2\']',
            '[Faulty] "&Quit": accelerator "&" not kept in "Beenden"',
            '[Faulty] "%n days": placeholders [] in "Tage", source has [\'n\']',
            '[Faulty] "Old": no longer in the sources (finished)',
            'missing',
        })
        self.assertIn('zembrak_fr.ts: missing', lines)


class UntranslatedTexts(unittest.TestCase):
    def test_finds_the_texts_left_out(self):
        found = [f.split(': ', 1)[1] for f in untranslated_texts.findings(FAULTY)]
        self.assertEqual(found, ['"Left out of translation"', '"Stop"'])


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]])
