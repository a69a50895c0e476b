"""The help a program prints, read back: its usage line, its paragraphs, and the indented
lists under headings such as "Options:", "Arguments:" and "Commands:"."""

import re
import subprocess
from dataclasses import dataclass, field


@dataclass
class Item:
    term: str  # "-h, --help", "--sort <KEY>", "LOG", "list"
    text: str  # the description, its wrapped lines joined again

    def names(self):
        """The option names the term holds: ["-h", "--help"]."""
        return re.findall(r"(?<![\w<])--?[\w][\w-]*", self.term.split("<")[0])

    def value(self):
        """The value an option takes ("KEY" of "--sort <KEY>"), or None."""
        match = re.search(r"<([^>]+)>", self.term)
        return match.group(1) if match else None


@dataclass
class Help:
    usage: str = ""
    paragraphs: list = field(default_factory=list)
    lists: dict = field(default_factory=dict)  # heading without its colon -> [Item]

    def items(self, heading):
        return self.lists.get(heading, [])


def _join(lines):
    # A line the help wrapped after a word's hyphen goes on without a space.
    text = ""
    for line in lines:
        line = line.strip()
        if not text:
            text = line
        elif re.search(r"\w-$", text):
            text += line
        else:
            text += " " + line
    return text


def parse(text):
    help = Help()
    for block in re.split(r"\n\s*\n", text.strip("\n")):
        lines = block.split("\n")
        heading = re.fullmatch(r"(\w[\w ]*):", lines[0])
        if lines[0].startswith("Usage: "):
            help.usage = lines[0][len("Usage: "):].strip()
            if len(lines) > 1:
                help.paragraphs.append(_join(lines[1:]))
        elif heading and len(lines) > 1:
            items = []
            for line in lines[1:]:
                item = re.fullmatch(r"  (\S+(?: \S+)*)(?: {2,}(.*))?", line)
                if item:
                    items.append(Item(item.group(1), (item.group(2) or "").strip()))
                elif items:
                    items[-1].text = _join([items[-1].text, line])
            help.lists[heading.group(1)] = items
        else:
            help.paragraphs.append(_join(lines))
    return help


def read(command):
    """The parsed help of a command line ending in its help option."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            check=True, text=True, env={"LC_ALL": "C.UTF-8", "PATH": "/usr/bin:/bin"})
    return parse(result.stdout)


def commands(program):
    """The program's help and, by name, the help of each command it lists."""
    top = read([program, "--help"])
    return top, {item.term: read([program, item.term, "--help"]) for item in top.items("Commands")}
