#!/usr/bin/env python3
"""Checks an unpacked Tessaro package (dpkg-deb -R) without installing it.

  check_package.py static TREE      file list and places, desktop entry, AppStream data, RUNPATHs and
                                    stripping, Exec on the installed PATH, and the Depends against what
                                    the program loads by name
  check_package.py loaded TREE LOG  the Depends against the shared objects a run of the tree loaded
                                    (the LD_DEBUG=libs files of that run, LOG its prefix)
  check_package.py exec TREE        the desktop entry's command, field codes removed

Settings come from the environment: APP_ID, QML_SOURCES (folders of the program's QML files),
QT_PLUGINS and QT_QML (Qt's plugin and QML folders). Each fault is printed as "FAULT: ..."; the exit
code is 1 when there is one.
"""
import glob
import os
import re
import shlex
import subprocess
import sys

faults = []


def fault(message):
    faults.append(message)
    print(f"FAULT: {message}")


def expected_files(app_id):
    files = {
        "usr/bin/tessaro": "link",
        "usr/lib/tessaro/Tessaro": "elf",
        "usr/lib/tessaro/libApp.so": "elf",
        "usr/share/tessaro/assets/branding/tessaro_3d_loop.mp4": "file",
        f"usr/share/applications/{app_id}.desktop": "file",
        f"usr/share/metainfo/{app_id}.metainfo.xml": "file",
        f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg": "file",
        "usr/share/doc/tessaro/copyright": "file",
        "usr/share/doc/tessaro/changelog.gz": "file",
        "usr/share/man/man1/tessaro.1.gz": "file",
    }
    for size in (16, 22, 24, 32, 48, 64, 128, 256, 512):
        files[f"usr/share/icons/hicolor/{size}x{size}/apps/{app_id}.png"] = f"png {size}"
    return files


def check_files(tree, app_id):
    want = expected_files(app_id)
    have = set()
    for root, dirs, names in os.walk(tree):
        dirs[:] = [d for d in dirs if os.path.relpath(os.path.join(root, d), tree) != "DEBIAN"]
        for name in names:
            have.add(os.path.relpath(os.path.join(root, name), tree))
    for path in sorted(have - want.keys()):
        fault(f"unexpected file /{path}" + ("" if path.startswith("usr/") else " (outside /usr)"))
    for path in sorted(want.keys() - have):
        fault(f"missing file /{path}")
    for path, kind in want.items():
        full = os.path.join(tree, path)
        if path not in have:
            continue
        if kind == "link":
            target = os.path.realpath(full)
            if not os.path.islink(full) or target != os.path.join(os.path.realpath(tree), "usr/lib/tessaro/Tessaro"):
                fault(f"/{path} is not a link to /usr/lib/tessaro/Tessaro")
        elif kind == "elf" and path.endswith("Tessaro") and not os.access(full, os.X_OK):
            fault(f"/{path} is not executable")
        elif kind.startswith("png"):
            size = kind.split()[1]
            described = subprocess.run(["file", "-b", full], capture_output=True, text=True).stdout
            if f"{size} x {size}" not in described:
                fault(f"/{path} is not a {size} x {size} PNG: {described.strip()}")
    return [os.path.join(tree, p) for p, k in want.items() if k == "elf" and p in have]


def desktop_entry(tree, app_id):
    path = os.path.join(tree, f"usr/share/applications/{app_id}.desktop")
    entry = {}
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            key, sep, value = line.strip().partition("=")
            if sep:
                entry.setdefault(key, value)
    return path, entry


def exec_command(entry):
    # Field codes (%U, %f, ...) are the launcher's; "%%" is a literal percent sign.
    words = [w for w in shlex.split(entry.get("Exec", "")) if not re.fullmatch(r"%[a-zA-Z]", w)]
    return [w.replace("%%", "%") for w in words]


def check_desktop(tree, app_id):
    path, entry = desktop_entry(tree, app_id)
    if not os.path.exists(path):
        return
    run = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
    if run.returncode != 0 or run.stdout.strip():
        fault(f"desktop-file-validate: {(run.stdout + run.stderr).strip()}")
    if entry.get("Icon") != app_id:
        fault(f"the desktop entry's Icon is {entry.get('Icon')!r}, not {app_id!r}")
    command = exec_command(entry)
    program = command[0] if command else ""
    # The installed PATH holds /usr/bin; an absolute Exec must name a file of the package.
    if "/" in program:
        found = os.path.isfile(os.path.join(tree, program.lstrip("/")))
    else:
        found = bool(program) and os.path.isfile(os.path.join(tree, "usr/bin", program))
    if not found:
        fault(f"the desktop entry's Exec {entry.get('Exec')!r} is not a program of the package on the PATH")
    metainfo = os.path.join(tree, f"usr/share/metainfo/{app_id}.metainfo.xml")
    if not os.path.exists(metainfo):
        return
    run = subprocess.run(["appstreamcli", "validate", "--no-net", "--no-color", metainfo], capture_output=True, text=True)
    if run.returncode != 0:
        fault(f"appstreamcli validate: {(run.stdout + run.stderr).strip()}")
    text = open(metainfo, encoding="utf-8").read()
    for wanted in (f"<id>{app_id}</id>", f'<launchable type="desktop-id">{app_id}.desktop</launchable>'):
        if wanted not in text:
            fault(f"the AppStream data lacks {wanted}")


def check_binaries(binaries):
    for binary in binaries:
        dynamic = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True).stdout
        for line in dynamic.splitlines():
            if "(RUNPATH)" in line or "(RPATH)" in line:
                fault(f"{os.path.basename(binary)} has a run path: {line.strip()}")
        sections = subprocess.run(["readelf", "-S", "-W", binary], capture_output=True, text=True).stdout
        if re.search(r"\] \.(symtab|debug_\w+) ", sections):
            fault(f"{os.path.basename(binary)} is not stripped")


def parse_relations(text):
    """A Depends field as a list of alternatives, each a list of package names."""
    groups = []
    for group in filter(None, (g.strip() for g in text.split(","))):
        names = [re.sub(r"[\s(:\[].*", "", alt.strip()) for alt in group.split("|")]
        groups.append([n for n in names if n])
    return groups


def control_field(tree, name):
    text = open(os.path.join(tree, "DEBIAN/control"), encoding="utf-8").read()
    match = re.search(rf"^{name}: (.*(?:\n .*)*)", text, re.M)
    return match.group(1).replace("\n", " ") if match else ""


class Installed:
    """The packages of this machine, what they provide and depend on."""

    def __init__(self):
        out = subprocess.run(["dpkg-query", "-W", "-f", "${Package}\t${db:Status-Abbrev}\t${Provides}\t${Depends}\t${Pre-Depends}\n"],
                             capture_output=True, text=True).stdout
        self.depends, self.providers = {}, {}
        for line in out.splitlines():
            name, status, provides, depends, predepends = line.split("\t")
            if not status.startswith("ii"):
                continue
            self.depends[name] = parse_relations(depends) + parse_relations(predepends)
            for provided in parse_relations(provides):
                self.providers.setdefault(provided[0], set()).add(name)

    def resolve(self, name):
        return ({name} if name in self.depends else set()) | self.providers.get(name, set())

    def closure(self, groups):
        """Every installed package the groups bring in, any installed alternative taken."""
        seen, todo = set(), [n for g in groups for n in g]
        while todo:
            for package in self.resolve(todo.pop()) - seen:
                seen.add(package)
                todo.extend(n for g in self.depends[package] for n in g)
        return seen


def owners(paths):
    """The package owning each path, through the merged /usr's two names of a file."""
    def variants(path):
        names = {path, os.path.realpath(path)}
        for name in list(names):
            if name.startswith("/usr/lib/") or name.startswith("/usr/bin/"):
                names.add(name[4:])
            elif name.startswith("/lib/") or name.startswith("/lib64/") or name.startswith("/bin/"):
                names.add("/usr" + name)
        return names
    candidates = {p: variants(p) for p in paths}
    everything = sorted(set().union(*candidates.values())) if candidates else []
    found = {}
    if everything:
        out = subprocess.run(["dpkg-query", "-S"] + everything, capture_output=True, text=True).stdout
        for line in out.splitlines():
            packages, _, path = line.partition(": ")
            found[path] = {p.split(":")[0].strip() for p in packages.split(",")}
    return {p: set().union(*(found.get(v, set()) for v in names)) for p, names in candidates.items()}


def check_covered(tree, named):
    """Each run-time file (a description for each path) is owned by a package the Depends bring."""
    depends = parse_relations(control_field(tree, "Depends"))
    installed = Installed()
    for group in depends:
        if not any(installed.resolve(n) for n in group):
            fault(f"Depends names {' | '.join(group)}, which is not installed here, so it cannot be checked")
    brought = installed.closure(depends)
    print(f"checking {len(named)} run-time files against the {len(brought)} packages the Depends bring")
    for path, packages in owners(list(named)).items():
        if not packages:
            fault(f"{named[path]}: {path} belongs to no installed package")
        elif not packages & brought:
            fault(f"{named[path]}: {path} comes from {', '.join(sorted(packages))}, which the Depends do not bring")


def loaded_by_name():
    """What the program loads by name at run time: the QML modules its views import, the libraries
    it and Qt open with dlopen, and the Qt plugins it needs."""
    plugins, qml = os.environ["QT_PLUGINS"], os.environ["QT_QML"]
    named = {}
    for folder in os.environ["QML_SOURCES"].split(":"):
        for source in glob.glob(os.path.join(folder, "**/*.qml"), recursive=True):
            for module in re.findall(r"^import\s+(Qt[\w.]*)", open(source, encoding="utf-8").read(), re.M):
                named[os.path.join(qml, *module.split("."), "qmldir")] = f"QML module {module}"
    for library, why in (("libmpv.so.2", "the media engine"), ("libsecret-1.so.0", "the Secret Service client"),
                         ("libssl.so.3", "the TLS library")):
        named[os.path.join("/usr/lib/x86_64-linux-gnu", library)] = why
    for plugin, why in (("platforms/libqxcb.so", "the X11 platform"),
                        ("xcbglintegrations/libqxcb-glx-integration.so", "OpenGL on X11"),
                        ("platforms/libqwayland-egl.so", "the Wayland platform"),
                        ("imageformats/libqsvg.so", "SVG pictures"),
                        ("imageformats/libqjpeg.so", "JPEG pictures"),
                        ("tls/libqopensslbackend.so", "TLS")):
        named[os.path.join(plugins, plugin)] = why
    return named


def loaded_in_run(tree, log_prefix):
    """The shared objects the run's dynamic linker initialised, outside the tree."""
    tree = os.path.realpath(tree)
    loaded, own = set(), set()
    for log in glob.glob(log_prefix + ".*"):
        for path in re.findall(r"calling init: (\S+)", open(log, errors="replace").read()):
            (own if os.path.realpath(path).startswith(tree + "/") else loaded).add(path)
    if not any(p.endswith("/usr/lib/tessaro/libApp.so") for p in own):
        fault(f"the run did not load the tree's libApp.so (it loaded {sorted(own) or 'nothing of the tree'})")
    return {p: "loaded by the run" for p in loaded if not p.startswith("linux-vdso")}


def main():
    mode, tree = sys.argv[1], sys.argv[2]
    app_id = os.environ["APP_ID"]
    if mode == "exec":
        print(shlex.join(exec_command(desktop_entry(tree, app_id)[1])))
        return 0
    if mode == "static":
        check_binaries(check_files(tree, app_id))
        check_desktop(tree, app_id)
        check_covered(tree, loaded_by_name())
    elif mode == "loaded":
        check_covered(tree, loaded_in_run(tree, sys.argv[3]))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
