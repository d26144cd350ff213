#!/usr/bin/env python3
"""Fails on a text a person reads that does not go through translation.

Every string literal under src/ that reads as words (two words with a space,
or one capitalised word) must be an argument of tr(), translate(),
QT_TRANSLATE_NOOP(), QT_TR_NOOP(), ZEMBRAK_TEXT() or ZEMBRAK_NOOP(), unless
the statement it is in hands it to something that is not a person (an object
or property name, a setting, an environment variable, a library, a
programmer's exception) or it is a name that stays as it is everywhere.

usage: untranslated_texts.py SOURCE_DIR
"""
import pathlib
import re
import sys

TRANSLATED = re.compile(
    r'\b(tr|translate|QT_TRANSLATE_NOOP|QT_TR_NOOP|QT_TRANSLATE_N_NOOP|ZEMBRAK_TEXT|ZEMBRAK_NOOP)\s*\(\s*'
    r'("(?:[^"\\]|\\.)*"\s*,\s*)?$')

# Statements whose literals are for the program, not for a person.
NOT_FOR_PEOPLE = re.compile(r'|'.join([
    r'#\s*include', r'static_assert', r'throw std::\w+\(',
    r'setObjectName|objectName\(|setProperty\(|property\(|findChild',
    r'getenv|qgetenv|qputenv|qunsetenv|qEnvironmentVariable|setenv',
    r'fluid_\w+\(|jack_\w+\(|snd_\w+\(|pw_\w+\(|pa_\w+\(|SDL_\w+\(|xcb_\w+\(|atom\(',
    r'qWarning|qDebug|qInfo|qCritical',
    r'QStringLiteral\(":/', r'\.value\(|setValue\(|beginGroup\(|\.contains\(',
    r'QLatin1String\(', r'TEST|EXPECT_|ASSERT_',
    r'[Cc]lientName', r'deviceName\(int\)', r'Reads::', r'shownLine\(',
]))

# Names that stay as they are in every language.
NAMES = {
    'Zembrak', ' Zembrak', 'Quendle', ' Quendle', 'Ave Maria', 'PipeWire', 'PulseAudio', 'ALSA', 'JACK',
    'SDL2', 'FluidSynth', 'Liberation Sans', 'DejaVu Sans', 'ZembrakWin98-2000-ME', 'Midi Through',
    'PipeWire: ', 'ALSA sequencer', 'Zembrak probe',
}

WORDS = re.compile(r"[A-Za-z]{2,}[,.:;!?]?\s+[A-Za-z]{2,}|^[A-Z][a-z]{2,}$")
# Web addresses and date formats are for the program.
NOT_WORDS = re.compile(r"://|yyyy|HH:mm")


def literals(code):
    """(offset, text) of each string literal in a line of code."""
    for m in re.finditer(r'(?<![\'A-Za-z0-9_])"((?:[^"\\]|\\.)*)"', code):
        yield m.start(), m.group(1)


def strip_comments(text):
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            out.append('\n' * text.count('\n', i, n if j < 0 else j))
            i = n if j < 0 else j + 2
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            # A raw string (a regular expression, never a person's text).
            open_paren = text.find('(', i)
            delimiter = ')' + text[i + 2:open_paren] + '"'
            j = text.find(delimiter, open_paren)
            out.append('RAW' + '\n' * text.count('\n', i, j))
            i = j + len(delimiter)
        elif text[i] == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text[i] == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == '\\' else 1
            out.append("' '")
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)


def statement_end(code, offset):
    """Where the statement holding code[offset] ends."""
    depth = 0
    for i in range(offset, len(code)):
        c = code[i]
        if c in '([':
            depth += 1
        elif c in ')]':
            depth -= 1
            if depth < 0:
                return i
        elif c in ';{}' and depth == 0:
            return i
    return len(code)


def statement_start(code, offset):
    """Where the statement holding code[offset] begins."""
    depth = 0
    for i in range(offset - 1, -1, -1):
        c = code[i]
        if c in ')]':
            depth += 1
        elif c in '([':
            depth = max(depth - 1, 0)
        elif c in ';{}' and depth == 0:
            return i + 1
    return 0


def findings(root):
    for path in sorted(pathlib.Path(root, 'src').rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        code = strip_comments(path.read_text(encoding='utf-8'))
        translated_end = -1
        for m in re.finditer(r'(?<![\'A-Za-z0-9_])"((?:[^"\\]|\\.)*)"', code):
            text = m.group(1)
            before = code[:m.start()]
            # A literal continuing the one before it (adjacent literals).
            if before.rstrip().endswith('"') and len(before.rstrip()) == translated_end:
                translated_end = m.end()
                continue
            if TRANSLATED.search(before[-400:]):
                translated_end = m.end()
                continue
            if not WORDS.search(text) or NOT_WORDS.search(text) or text in NAMES:
                continue
            statement = code[statement_start(code, m.start()):statement_end(code, m.end())]
            line_start = code.rfind('\n', 0, m.start()) + 1
            line_end = code.find('\n', m.end())
            if NOT_FOR_PEOPLE.search(statement) or NOT_FOR_PEOPLE.search(code[line_start:line_end]):
                continue
            line = code.count('\n', 0, m.start()) + 1
            yield f'{path.relative_to(root)}:{line}: "{text}"'


def main():
    found = list(findings(sys.argv[1]))
    for f in found:
        print(f)
    if found:
        print(f'{len(found)} text(s) a person reads do not go through translation')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
