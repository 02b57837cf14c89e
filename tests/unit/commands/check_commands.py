#!/usr/bin/env python3
"""Fails on a command that the scripts and tests run but no package of scripts/install-deps brings.

CI runs on a fresh Debian 12 that has only what install-deps installs, while a developer's machine has much
more, so a missing package shows only there. Read: the shell scripts of scripts/, .ci/ and tests/ and every
script of the checkout they run by path (parsed with shfmt, so strings, comments and here-documents are not
commands), the commands of CMake's add_test lines and the programs the C++ tests start by name. A command
passes when dpkg says its file on the system PATH belongs to a package that install-deps names, to one such
a package depends on directly (imagemagick's convert is imagemagick-6.q16's), or to an essential or
required one, which every Debian system has. Not commands: shell builtins and keywords, functions the
scripts define, and the project's own programs (named by a variable's path). A command a script looks up
with `command -v` first is its own choice to go without.

  check_commands.py ROOT                  the checkout at ROOT
  check_commands.py ROOT --drop PACKAGE   as if install-deps did not name PACKAGE
  check_commands.py ROOT --only FILE      only the shell script FILE
  check_commands.py ROOT --show           also each command's file and package
"""
import argparse
import json
import os
import re
import subprocess
import sys
from collections import defaultdict

SYSTEM_PATH = ["/usr/sbin", "/usr/bin", "/sbin", "/bin"]
SCANNED = ["scripts", ".ci", "tests"]
# Commands that run their arguments as a command, after options, assignments and numbers (a time-out).
RUNNERS = {"exec", "command", "env", "nice", "nohup", "setsid", "timeout", "xargs", "sudo", "dbus-run-session"}
# Commands whose string argument is itself shell.
SHELL_STRINGS = {"trap": 1, "eval": 1}


def bash_words():
    out = subprocess.run(["bash", "-c", "compgen -b; compgen -k"], capture_output=True, text=True, check=True)
    return set(out.stdout.split())


def is_shell_script(path):
    if path.endswith(".sh"):
        return True
    try:
        with open(path, "rb") as f:
            first = f.readline(200)
    except OSError:
        return False
    return bool(re.match(rb"#!\s*(\S*/)?(env\s+)?(ba)?sh\b", first))


def walk(node, visit):
    if isinstance(node, dict):
        visit(node)
        for value in node.values():
            walk(value, visit)
    elif isinstance(node, list):
        for value in node:
            walk(value, visit)


def literal(word):
    """The word's text when it has no expansion, else None."""
    text = ""
    for part in word.get("Parts", []):
        kind = part["Type"]
        if kind in ("Lit", "SglQuoted"):
            text += part["Value"]
        elif kind == "DblQuoted" and all(p["Type"] == "Lit" for p in part.get("Parts", [])):
            text += "".join(p["Value"] for p in part.get("Parts", []))
        else:
            return None
    return text


def quoted(word):
    return any(p["Type"] in ("SglQuoted", "DblQuoted") for p in word.get("Parts", []))


def literal_tail(word):
    """The literal text after the word's last expansion: "$source/tools/x" gives "/tools/x"."""
    tail = ""
    for part in word.get("Parts", []):
        tail = tail + part["Value"] if part["Type"] == "Lit" else ""
    return tail


def bare_variable(word):
    parts = word.get("Parts", [])
    return len(parts) == 1 and parts[0]["Type"] == "ParamExp" and parts[0].get("Short", False)


def runs_arguments(node):
    """Whether a function body runs "$@" as a command."""
    found = []

    def visit(n):
        if n.get("Type") == "CallExpr" and n.get("Args"):
            parts = n["Args"][0].get("Parts", [])
            inner = parts[0].get("Parts", []) if len(parts) == 1 and parts[0]["Type"] == "DblQuoted" else parts
            if len(inner) == 1 and inner[0]["Type"] == "ParamExp" and inner[0]["Param"]["Value"] in ("@", "*"):
                found.append(n)

    walk(node, visit)
    return bool(found)


class Scan:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.uses = defaultdict(list)  # command -> ["file:line", ...]
        self.looked_up = defaultdict(set)  # file -> commands it looks for with command -v
        self.functions = set()
        self.runner_functions = set()
        self.trees = {}  # file -> parsed shell
        self.errors = []

    def rel(self, path):
        return os.path.relpath(path, self.root)

    def repo_file(self, text):
        """The checkout's file a command path names, relative to the root, or None."""
        candidate = os.path.normpath(text.lstrip("/")).lstrip("./")
        while candidate.startswith("../"):
            candidate = candidate[3:]
        full = os.path.join(self.root, candidate)
        return full if candidate and os.path.isfile(full) else None

    def parse(self, source, name):
        try:
            out = subprocess.run(["shfmt", "-ln", "bash", "--to-json"], input=source, capture_output=True,
                                 text=True)
        except FileNotFoundError:
            sys.exit("shfmt, which reads the scripts, is missing: run scripts/install-deps")
        if out.returncode != 0:
            self.errors.append(f"{name}: shfmt cannot read it: {out.stderr.strip()}")
            return None
        return json.loads(out.stdout)

    def add_script(self, path):
        path = os.path.realpath(path)
        if path in self.trees:
            return
        with open(path, encoding="utf-8", errors="replace") as f:
            tree = self.parse(f.read(), self.rel(path))
        self.trees[path] = tree
        if tree is None:
            return

        def visit(n):
            if n.get("Type") == "FuncDecl":
                self.functions.add(n["Name"]["Value"])
                if runs_arguments(n["Body"]):
                    self.runner_functions.add(n["Name"]["Value"])

        walk(tree, visit)

    def use(self, name, where):
        self.uses[name].append(where)

    def commands_of(self, path):
        tree, name = self.trees[path], self.rel(path)
        if tree is not None:
            self.calls(tree, name, 0)

    def calls(self, tree, name, line_offset):
        def visit(n):
            if n.get("Type") == "CallExpr" and n.get("Args"):
                self.call(n["Args"], name, line_offset)

        walk(tree, visit)

    def call(self, args, name, line_offset):
        i = 0
        while i < len(args):
            word = args[i]
            where = f"{name}:{word['Pos']['Line'] + line_offset}"
            text = literal(word)
            if text is None:
                script = self.repo_file(literal_tail(word)) if "/" in literal_tail(word) else None
                if script:
                    self.follow(script)
                elif bare_variable(word) and i + 1 < len(args):
                    i += 1  # $SUDO apt-get ...
                    continue
                return
            if "/" in text:
                script = self.repo_file(text) if not text.startswith("/") else None
                if script:
                    self.follow(script)
                elif text.startswith("/"):
                    self.use(text, where)
                return
            if text == "command" and i + 2 < len(args) and literal(args[i + 1]) in ("-v", "-V"):
                self.looked_up[name].add(literal(args[i + 2]))
                return
            if text in SHELL_STRINGS and i + SHELL_STRINGS[text] < len(args):
                self.shell_string(args[i + SHELL_STRINGS[text]], name, line_offset)
                return
            if text in ("bash", "sh") and i + 2 < len(args) and literal(args[i + 1]) == "-c":
                self.use(text, where)
                self.shell_string(args[i + 2], name, line_offset)
                return
            self.use(text, where)
            if text in RUNNERS:
                i += 1
                while i < len(args) and re.match(r"^(-.*|[A-Za-z_][A-Za-z0-9_]*=.*|[0-9.]+[smhd]?)$",
                                                 literal(args[i]) or "x"):
                    i += 1
                continue
            if text in self.runner_functions:
                # e2e_await SECONDS "what" COMMAND...: the command is its first bare word.
                i += 1
                while i < len(args) and (quoted(args[i]) or not re.match(r"^[A-Za-z_][\w.+-]*$",
                                                                           literal(args[i]) or "-")):
                    if literal(args[i]) is None and not quoted(args[i]):
                        return
                    i += 1
                continue
            return

    def shell_string(self, word, name, line_offset):
        """The commands of a string that is run as shell, as trap's."""
        source = literal(word)
        tree = self.parse(source, f"{name}:{word['Pos']['Line'] + line_offset}") if source else None
        if tree:
            self.calls(tree, name, word["Pos"]["Line"] - 1 + line_offset)

    def follow(self, path):
        path = os.path.realpath(path)
        if path not in self.trees and is_shell_script(path):
            self.add_script(path)
            self.commands_of(path)

    def cmake(self, path):
        name = self.rel(path)
        with open(path, encoding="utf-8") as f:
            text = re.sub(r"(^|\s)#[^\n]*", r"\1", f.read())
        for match in re.finditer(r"\b(?:add_test\s*\(\s*NAME\s+\S+\s+COMMAND|WRAPPER)\s+([^\s)]+)", text):
            word, where = match.group(1), f"{name}:{text.count(chr(10), 0, match.start(1)) + 1}"
            # ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb: a script of the checkout.
            source = re.match(r"^\$\{(PROJECT_SOURCE_DIR|CMAKE_CURRENT_SOURCE_DIR)\}/([^$]+)$", word)
            if source:
                base = self.root if source.group(1) == "PROJECT_SOURCE_DIR" else os.path.dirname(path)
                if os.path.isfile(os.path.join(base, source.group(2))):
                    self.follow(os.path.join(base, source.group(2)))
            elif not word.startswith("$"):
                self.use(word, where)

    def cpp(self, path):
        name = self.rel(path)
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        if not any("<QProcess>" in line for line in lines):
            return
        for number, line in enumerate(lines, 1):
            for match in re.finditer(r"(?:findExecutable|\.start|startDetached|QProcess::execute)"
                                     r"\(\s*QStringLiteral\(\"([^\"/]+)\"\)", line):
                self.use(match.group(1), f"{name}:{number}")


def scan_checkout(scan):
    scripts, cmake, cpp = [], [], []
    for top in SCANNED + ["cmake"]:
        for folder, dirs, files in os.walk(os.path.join(scan.root, top)):
            dirs[:] = [d for d in dirs if d != ".git"]
            for file in files:
                path = os.path.join(folder, file)
                if file == "CMakeLists.txt" or file.endswith(".cmake"):
                    cmake.append(path)
                elif top == "cmake":
                    continue
                elif file.endswith((".cpp", ".h")):
                    cpp.append(path)
                elif is_shell_script(path):
                    scripts.append(path)
    for path in sorted(scripts):
        scan.add_script(path)
    for path in sorted(scripts):
        scan.commands_of(os.path.realpath(path))
    for path in sorted(cmake):
        scan.cmake(path)
    for path in sorted(cpp):
        scan.cpp(path)


def dpkg_packages():
    """Installed packages: name -> (essential or required, its direct dependencies)."""
    out = subprocess.run(["dpkg-query", "-W", "-f=${Package}\t${db:Status-Abbrev}\t${Essential}\t${Priority}\t"
                          "${Pre-Depends}, ${Depends}\n"], capture_output=True, text=True, check=True)
    packages = {}
    for line in out.stdout.splitlines():
        name, status, essential, priority, depends = line.split("\t")
        if not status.startswith("ii"):
            continue
        deps = {re.split(r"[\s:(]", d.strip())[0] for d in re.split(r"[,|]", depends) if d.strip()}
        packages[name] = (essential == "yes" or priority == "required", deps)
    return packages


def other_form(path):
    """The same file under the other half of a merged /usr: /bin/grep is /usr/bin/grep."""
    return path[4:] if path.startswith("/usr/") else "/usr" + path


def owners(paths):
    """path -> its package, for the paths dpkg knows."""
    if not paths:
        return {}
    out = subprocess.run(["dpkg-query", "-S"] + sorted(paths), capture_output=True, text=True)
    found = {}
    for line in out.stdout.splitlines():
        if line.startswith("diversion "):
            continue
        package, _, path = line.partition(": ")
        found[path.strip()] = package.split(",")[0].split(":")[0].strip()
    return found


def locate(command):
    if command.startswith("/"):
        return command if os.access(command, os.X_OK) else None
    for folder in SYSTEM_PATH:
        path = os.path.join(folder, command)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            return path
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--drop", action="append", default=[])
    parser.add_argument("--only")
    parser.add_argument("--show", action="store_true", help="print each command's file and package")
    options = parser.parse_args()

    scan = Scan(options.root)
    if options.only:
        scan.add_script(options.only)
        scan.commands_of(os.path.realpath(options.only))
    else:
        scan_checkout(scan)
    listed = subprocess.run([os.path.join(scan.root, "scripts/install-deps"), "--list"], capture_output=True,
                            text=True, check=True).stdout.split()
    named = [p for p in listed if p not in options.drop]

    ignored = bash_words() | scan.functions
    commands, optional = {}, []
    for command, where in scan.uses.items():
        if command in ignored:
            continue
        needed = [w for w in where if command not in scan.looked_up[w.rpartition(":")[0]]]
        if needed:
            commands[command] = needed
        else:
            optional.append(command)
    installed = dpkg_packages()
    brought = {p for p, (base, _) in installed.items() if base}
    for package in named:
        if package in installed:
            brought |= {package} | installed[package][1]

    located = {c: locate(c) for c in commands}
    candidates = {}
    for command, path in located.items():
        if path:
            real = os.path.realpath(path)
            candidates[command] = [path, other_form(path), real, other_form(real)]
    owner_of = owners({p for forms in candidates.values() for p in forms})

    problems = []
    # A list newer than the machine: each missing command would be blamed on the list.
    absent = [p for p in named if p not in installed]
    if absent:
        print(f"scripts/install-deps names {' '.join(absent)}, not installed here: run scripts/install-deps")
    for command in sorted(commands):
        where = commands[command]
        first = {}
        for place in where:
            file, _, line = place.rpartition(":")
            first.setdefault(file, line)
        runs = ", ".join(f"{file}:{line}" for file, line in sorted(first.items()))
        if not located[command]:
            problems.append(f"{command}: run by {runs}; it is not installed here (no {command} in "
                            f"{':'.join(SYSTEM_PATH)}): add the Debian package that has it to scripts/install-deps")
            continue
        package = next((owner_of[p] for p in candidates[command] if p in owner_of), None)
        if options.show:
            print(f"{command}\t{located[command]}\t{package}")
        if package is None:
            problems.append(f"{command}: run by {runs}; {located[command]} is in no Debian package "
                            "(installed by hand?): add the Debian package that has it to scripts/install-deps")
        elif package not in brought:
            problems.append(f"{command}: run by {runs}; {located[command]} is in the package {package}, which "
                            "scripts/install-deps does not install and which is not essential: add it to the list")
    for line in scan.errors + problems:
        print(line)
    if optional:
        print(f"looked up before use, so not required: {' '.join(sorted(optional))}")
    count = len(scan.errors) + len(problems)
    if count or absent:
        print(f"{count} command{'s' if count != 1 else ''} without a package of scripts/install-deps")
        return 1
    print(f"all {len(commands)} commands of {len(scan.trees)} scripts come from packages "
          "scripts/install-deps installs or essential ones")
    return 0


if __name__ == "__main__":
    sys.exit(main())
