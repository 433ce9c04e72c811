#!/usr/bin/env python3
"""Writes <name>.txt beside every <name>.rtf here: the body paragraphs as LibreOffice reads them, one
paragraph per line, a line break inside a paragraph as \\n and a backslash as \\\\ (UTF-8).

Run by hand after adding a fixture (needs soffice); the tests only read the .txt files. LibreOffice
refuses a file that is cut short, so a truncated_* fixture is read with its open groups closed."""
import pathlib, shutil, subprocess, sys, tempfile, xml.etree.ElementTree as ET

TEXT = '{urn:oasis:names:tc:opendocument:xmlns:text:1.0}'
OFFICE = '{urn:oasis:names:tc:opendocument:xmlns:office:1.0}'
DRAW = '{urn:oasis:names:tc:opendocument:xmlns:drawing:1.0}'
NOT_BODY = {TEXT + n for n in ('note', 'bookmark', 'bookmark-start', 'bookmark-end', 'soft-page-break',
                               'alphabetical-index-mark', 'toc-mark', 'tracked-changes', 'sequence-decls',
                               'variable-decls', 'user-field-decls', 'reference-mark-start',
                               'reference-mark-end')} | {DRAW + 'frame'}


def inline(e, out):
    if e.text:
        out.append(e.text)
    for c in e:
        if c.tag == TEXT + 's':
            out.append(' ' * int(c.get(TEXT + 'c', '1')))
        elif c.tag == TEXT + 'tab':
            out.append('\t')
        elif c.tag == TEXT + 'line-break':
            out.append('\n')
        elif c.tag == TEXT + 'soft-hyphen':
            out.append('\u00ad')
        elif c.tag not in NOT_BODY:
            inline(c, out)
        if c.tail:
            out.append(c.tail)


def paragraphs(e, found):
    for c in e:
        if c.tag in (TEXT + 'p', TEXT + 'h'):
            out = []
            inline(c, out)
            found.append(''.join(out))
        elif c.tag not in NOT_BODY:
            paragraphs(c, found)


def closed(data):
    """The bytes with their open groups closed (escaped braces and \\binN data left alone)."""
    depth, i = 0, 0
    while i < len(data):
        c = data[i:i + 1]
        if c == b'\\':
            j = i + 1
            while j < len(data) and data[j:j + 1].isalpha():
                j += 1
            if data[i + 1:j] == b'bin':
                k = j
                while k < len(data) and data[k:k + 1].isdigit():
                    k += 1
                n = int(data[j:k] or b'0')
                if k < len(data) and data[k:k + 1] == b' ':
                    k += 1
                i = k + n
                continue
            i = max(j, i + 2)
            continue
        depth += {b'{': 1, b'}': -1}.get(c, 0)
        i += 1
    return data + b'}' * max(depth, 0)


def main():
    here = pathlib.Path(__file__).resolve().parent
    with tempfile.TemporaryDirectory() as tmp:
        tmp = pathlib.Path(tmp)
        sources = sorted(here.glob('*.rtf'))
        for src in sources:
            data = src.read_bytes()
            (tmp / src.name).write_bytes(closed(data) if src.name.startswith('truncated') else data)
        subprocess.run(['soffice', '-env:UserInstallation=file://' + str(tmp / 'profile'), '--headless',
                        '--convert-to', 'fodt', '--outdir', str(tmp)] + [str(tmp / s.name) for s in sources],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for src in sources:
            body = ET.parse(tmp / (src.stem + '.fodt')).getroot().find(OFFICE + 'body/' + OFFICE + 'text')
            found = []
            paragraphs(body, found)
            text = ''.join(p.replace('\\', '\\\\').replace('\n', '\\n') + '\n' for p in found)
            (here / (src.stem + '.txt')).write_text(text, encoding='utf-8')
            print(src.stem, len(found), 'paragraphs', file=sys.stderr)


if __name__ == '__main__':
    main()
