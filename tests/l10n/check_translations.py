#!/usr/bin/env python3
"""Fails on a translation file that is not complete and faithful.

For every language: the file is there and names its language; it holds every
text the sources have (lupdate run afresh over them into a scratch file), none
unfinished, empty, vanished or obsolete; a translation keeps the placeholders
of its source (%1..%99 and %n, in every plural form) and its keyboard
accelerator (an '&' before a letter), and adds none.

usage: check_translations.py LUPDATE SOURCE_ROOT TS_DIR LANGUAGES [-- LUPDATE_OPTION...]
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r'%(\d{1,2}|n)')
# '&' before a letter or digit marks the accelerator; "&&" is an ampersand
# and " & " reads as a word.
ACCELERATOR = re.compile(r'(?<!&)&(?=[^\s&])')


def messages(ts_path):
    """{(context, source, comment): (type, [translations], numerus)}"""
    found = {}
    root = ET.parse(ts_path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name') or ''
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            comment = message.findtext('comment') or ''
            translation = message.find('translation')
            kind = translation.get('type', '') if translation is not None else 'missing'
            numerus = message.get('numerus') == 'yes'
            if translation is None:
                forms = []
            elif numerus:
                forms = [f.text or '' for f in translation.iter('numerusform')]
            else:
                forms = [translation.text or '']
            found[(name, source, comment)] = (kind, forms, numerus)
    return found, root.get('language', '')


def fresh_messages(lupdate, source_root, options):
    sources = sorted(str(p) for p in pathlib.Path(source_root, 'src').rglob('*')
                     if p.suffix in ('.cpp', '.h'))
    with tempfile.TemporaryDirectory() as scratch:
        ts = pathlib.Path(scratch, 'fresh.ts')
        include = str(pathlib.Path(source_root, 'src'))
        subprocess.run([lupdate, '-silent', *options, '-I', include, *sources, '-ts', str(ts)], check=True,
                       stderr=subprocess.DEVNULL)
        return messages(ts)[0]


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def problems(language, ts_path, wanted):
    if not ts_path.exists():
        yield f'{ts_path.name}: missing'
        return
    have, declared = messages(ts_path)
    # Linguist writes the country with it ("de_DE"): the language is what counts.
    if declared != language and not declared.startswith(language + '_'):
        yield f'{ts_path.name}: says its language is "{declared}", not "{language}"'
    for key in sorted(wanted.keys() - have.keys()):
        yield f'{ts_path.name}: [{key[0]}] "{key[1]}": missing'
    for key, (kind, forms, numerus) in sorted(have.items()):
        where = f'{ts_path.name}: [{key[0]}] "{key[1]}"'
        if key not in wanted or kind in ('vanished', 'obsolete'):
            yield f'{where}: no longer in the sources ({kind or "finished"})'
            continue
        if kind == 'unfinished' or not forms or any(not f.strip() for f in forms):
            yield f'{where}: unfinished'
            continue
        source = key[1]
        for form in forms:
            if placeholders(form) != placeholders(source):
                yield f'{where}: placeholders {placeholders(form)} in "{form}", source has {placeholders(source)}'
            if len(ACCELERATOR.findall(form)) != len(ACCELERATOR.findall(source)):
                yield f'{where}: accelerator "&" not kept in "{form}"'


def main(argv):
    options = []
    if '--' in argv:
        options = argv[argv.index('--') + 1:]
        argv = argv[:argv.index('--')]
    lupdate, source_root, ts_dir, languages = argv[1], argv[2], pathlib.Path(argv[3]), argv[4].split(';')
    wanted = fresh_messages(lupdate, source_root, options)
    found = []
    for language in languages:
        found += problems(language, ts_dir / f'zembrak_{language}.ts', wanted)
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} problem(s) in the translations')
        return 1
    print(f'{len(languages)} languages, {len(wanted)} texts each: complete')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
