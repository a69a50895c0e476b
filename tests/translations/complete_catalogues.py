#!/usr/bin/env python3
"""Takes the texts of the sources into copies of the catalogues, as the update_translations
target does, and fails when a text lacks a translation in one of them, or a translation drops or
adds a place holder (%1) of its source text."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def place_holders(text):
    return sorted(re.findall(r"%L?\d+", text or ""))


def problems(catalogue):
    found = []
    for context in ElementTree.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if translation is None or translation.get("type") == "unfinished" or \
                    not (translation.text or "").strip() and (source or "").strip():
                found.append('%s: "%s" has no translation' % (name, source))
            elif place_holders(translation.text) != place_holders(source):
                found.append('%s: "%s" is translated with other place holders: "%s"'
                             % (name, source, translation.text))
    return found


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument("--lupdate", required=True)
    arguments.add_argument("--sources", required=True, help="a list file, one source a line")
    arguments.add_argument("catalogues", nargs="+")
    arguments.add_argument("--option", action="append", default=[], dest="options")
    options = arguments.parse_args()
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        copies = []
        for catalogue in options.catalogues:
            copies.append(os.path.join(folder, os.path.basename(catalogue)))
            shutil.copy(catalogue, copies[-1])
        # lupdate's remarks on code it skips matter only when it fails.
        update = subprocess.run([options.lupdate, *options.options, "@" + options.sources,
                                 "-ts", *copies], stderr=subprocess.PIPE, text=True)
        if update.returncode != 0:
            print(update.stderr)
            return 1
        for catalogue, copy in zip(options.catalogues, copies):
            for problem in problems(copy):
                print("%s: %s" % (os.path.basename(catalogue), problem))
                failed = True
    if failed:
        print("Run the update_translations target and translate these in both catalogues.")
    return 1 if failed else 0


sys.exit(main())
