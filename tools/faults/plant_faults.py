#!/usr/bin/env python3
"""Plants small faults in source files one at a time and reports the ones no test catches.

Each fault is one edit a slip of the hand could make: a comparison turned around or made
inclusive, && for ||, a constant off by one, true for false, a call or assignment dropped,
+ for -. The tree is copied first (the working tree stays untouched), built once, and then
for each fault: the file is edited in the copy, the build is brought up to date, the chosen
tests run, and the file is put back. A fault the tests pass with "survived": either a test
is missing or the code's behaviour does not depend on that line.

  tools/faults/plant_faults.py combat/damage/damage_rules.cpp --tests 'DamageRules'
  tools/faults/plant_faults.py village/economy/*.cpp --tests 'Economy|e2e.village' --max 40

--tests is a ctest regular expression (default: every test). The copy lives in --work
(default /tmp/vrpg-faults) and is reused by later runs, so only the first one builds it all.
"""

import argparse
import fcntl
import pathlib
import random
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]

# (name, pattern, replacement): applied to one match at a time.
MUTATORS = [
    ("flip <", re.compile(r"(?<![<>=!-])<(?![<=])(?=\s)"), ">"),
    ("flip >", re.compile(r"(?<![<>=!-])>(?![>=])(?=\s)"), "<"),
    ("< to <=", re.compile(r"(?<![<>=!])<(?![<=])(?=\s)"), "<="),
    ("<= to <", re.compile(r"<="), "<"),
    ("> to >=", re.compile(r"(?<![<>=!-])>(?![>=])(?=\s)"), ">="),
    (">= to >", re.compile(r">="), ">"),
    ("== to !=", re.compile(r"=="), "!="),
    ("!= to ==", re.compile(r"!="), "=="),
    ("&& to ||", re.compile(r"&&"), "||"),
    ("|| to &&", re.compile(r"\|\|"), "&&"),
    ("true to false", re.compile(r"\btrue\b"), "false"),
    ("false to true", re.compile(r"\bfalse\b"), "true"),
    ("+ to -", re.compile(r"(?<=\s)\+(?=\s)"), "-"),
    ("- to +", re.compile(r"(?<=\s)-(?=\s)"), "+"),
    ("+= to -=", re.compile(r"\+="), "-="),
    ("constant + 1", re.compile(r"(?<![\w.])(\d+)(?![\w.])"), None),
]

# Lines that are not behaviour: comments, includes, declarations of names only.
SKIP = re.compile(r"^\s*(//|#|\*|/\*)|static_assert|VRPG_COMPONENT|namespace\b|^\s*(public|private|protected):")
DECLARED_SIZE = re.compile(r"^\s*((static|constexpr|const|inline)\s+)*[\w:<>]+\s+\w+\[$")
STRING = re.compile(r'"(?:[^"\\]|\\.)*"')


def code_part(line):
    """The line with string literals blanked and trailing comments cut, for matching."""
    masked = STRING.sub(lambda m: '"' + " " * (len(m.group(0)) - 2) + '"', line)
    cut = masked.find("//")
    return masked if cut < 0 else masked[:cut] + " " * (len(masked) - cut)


def faults_in(path):
    lines = path.read_text(encoding="utf-8").split("\n")
    for no, line in enumerate(lines):
        if SKIP.search(line) or not line.strip():
            continue
        code = code_part(line)
        for name, pattern, replacement in MUTATORS:
            for m in pattern.finditer(code):
                # An array's declared size changes nothing a test could see.
                if replacement is None and DECLARED_SIZE.match(code[: m.start()]):
                    continue
                if replacement is None:
                    new = str(int(m.group(1)) + 1)
                    edited = line[: m.start(1)] + new + line[m.end(1) :]
                else:
                    edited = line[: m.start()] + replacement + line[m.end() :]
                yield no, name, edited
        stripped = line.strip()
        # A dropped statement: a call or an assignment standing alone on its line.
        if stripped.endswith(";") and not stripped.startswith(("return", "break", "continue", "case", "}")):
            if re.match(r"^[\w:.\->\[\]()*&]+\s*(\(|[+\-*/]?=[^=])", stripped):
                indent = line[: len(line) - len(line.lstrip())]
                yield no, "drop statement", indent + "{}  // dropped"


def run(cmd, cwd, quiet=True):
    r = subprocess.run(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if not quiet:
        print(r.stdout)
    return r.returncode, r.stdout


def prepare_copy(work, jobs):
    src = work / "src"
    # Only files whose content differs are written, and they get the current time, so a later
    # run rebuilds just what changed (keeping the sources' own times could leave stale objects).
    rc, out = run(["rsync", "-rlp", "--checksum", "--delete", "--exclude=/build*", "--exclude=.git", "--exclude=__pycache__",
                   f"{ROOT}/", f"{src}/"], cwd=work)
    if rc != 0:
        sys.exit("copying the tree failed:\n" + out)
    build = work / "build"
    rc, out = run(
        ["cmake", "-S", str(src), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
         "-DVRPG_BENCH=OFF"],
        cwd=work)
    if rc != 0:
        sys.exit("cmake failed:\n" + out)
    rc, out = run(["cmake", "--build", str(build), f"-j{jobs}"], cwd=work)
    if rc != 0:
        sys.exit("the unchanged copy does not build:\n" + out[-4000:])
    return src, build


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("files", nargs="+", help="source files, relative to the repository root")
    ap.add_argument("--tests", default="", help="ctest -R expression (default: all tests)")
    ap.add_argument("--work", default="/tmp/vrpg-faults", help="where the copy and its build live")
    ap.add_argument("--max", type=int, default=0, help="at most this many faults, drawn at random")
    ap.add_argument("--seed", type=int, default=1, help="seed of that draw")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--list", action="store_true", help="only list the faults that would be planted")
    args = ap.parse_args()

    faults = []
    for f in args.files:
        rel = pathlib.Path(f)
        if not (ROOT / rel).is_file():
            sys.exit(f"no such file: {f}")
        faults += [(rel, no, name, edited) for no, name, edited in faults_in(ROOT / rel)]
    if args.max and len(faults) > args.max:
        faults = random.Random(args.seed).sample(faults, args.max)
        faults.sort(key=lambda x: (str(x[0]), x[1]))
    if args.list:
        for rel, no, name, edited in faults:
            print(f"{rel}:{no + 1}: {name}: {edited.strip()}")
        return 0

    work = pathlib.Path(args.work)
    work.mkdir(parents=True, exist_ok=True)
    # Two runs planting in one copy would see each other's faults.
    lock = open(work / ".lock", "w")
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        sys.exit(f"another run is using {work}; give this one its own --work")
    print(f"copying and building the tree in {work} ...", flush=True)
    src, build = prepare_copy(work, args.jobs)
    ctest = ["ctest", "--test-dir", str(build), f"-j{args.jobs}", "--stop-on-failure"]
    if args.tests:
        ctest += ["-R", args.tests]
    rc, out = run(ctest, cwd=work)
    if rc != 0:
        sys.exit("the chosen tests fail on the unchanged copy:\n" + out[-4000:])

    survived, killed, broken = [], 0, 0
    for i, (rel, no, name, edited) in enumerate(faults, 1):
        path = src / rel
        original = path.read_text(encoding="utf-8")
        lines = original.split("\n")
        lines[no] = edited
        path.write_text("\n".join(lines), encoding="utf-8")
        try:
            rc, _ = run(["cmake", "--build", str(build), f"-j{args.jobs}"], cwd=work)
            if rc != 0:
                broken += 1
                verdict = "does not build"
            else:
                rc, _ = run(ctest, cwd=work)
                if rc != 0:
                    killed += 1
                    verdict = "caught"
                else:
                    survived.append((rel, no, name, edited))
                    verdict = "SURVIVED"
        finally:
            path.write_text(original, encoding="utf-8")
        print(f"[{i}/{len(faults)}] {rel}:{no + 1} {name}: {verdict}", flush=True)
    run(["cmake", "--build", str(build), f"-j{args.jobs}"], cwd=work)  # leave the copy as it was

    print(f"\n{killed} caught, {len(survived)} survived, {broken} did not build")
    for rel, no, name, edited in survived:
        print(f"  survived {rel}:{no + 1} {name}: {edited.strip()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
