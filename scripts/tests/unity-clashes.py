#!/usr/bin/env -S python3 -S
"""Finds what the sources of a target would share in its batches
(cmake/QzUnity.cmake).

usage: unity-clashes.py BUILD_FOLDER

A batch compiles its members as one source, so what a member keeps to itself
is seen by the members after it. Two file-local functions of one name with
different parameters then make one overload set, and a call in the later
member may take the other member's function without a word; a macro or a
`using namespace` of one member changes what the names of the next mean.

This reads the batches written in BUILD_FOLDER and fails, naming the
sources, when two sources of one target define a file-local function of the
same name (in an unnamed namespace, or static at namespace scope), wherever
their batches are: a source added to the target moves the others into other
batches. So it does for file-local constants and for the types a source
defines, in any namespace (aliases of one type aside): the compiler stops on
them once they meet, but in sources the change that brought them together
never touched. It fails when a source's file-local function
or constant has the name of one that another source of the target declares,
or a header that another includes and this one does not: every unnamed
namespace of a batch is one, and a later member's code in it takes the
file-local one over its header's. It fails too when a source leaves a macro
defined that a later source names, or when a source's `using namespace` or
using-declaration at namespace scope brings a function to a later source
that names it unqualified without using it itself. It reads the code as
text (no compiler): a few seconds for the whole tree.
"""

import collections
import os
import pathlib
import re
import sys

# Strings and comments, in the order they start: a // inside a string is no
# comment, a quote inside a comment no string.
STRING_OR_COMMENT = re.compile(r'R"([^()\\\s]{0,16})\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|'
                               r"'(?:\\.|[^'\\\n])+'|//[^\n]*|/\*.*?\*/", re.S)
DIRECTIVE = re.compile(r"^[ \t]*#[ \t]*(\w+)[ \t]*(\w*)(?:\\\n|[^\n])*", re.M)
TOKEN = re.compile(r"""
    (?P<string>R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)"|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])+')
  | (?P<number>\.?\d(?:[eEpP][+-]|[\w.'])*)
  | (?P<name>[A-Za-z_]\w*)
  | (?P<punct>::|->|\[\[|\]\]|[^\s\w])
""", re.S | re.X)
OPENING = {"(": ")", "{": "}", "[": "]", "[[": "]]"}

# Found by argument-dependent lookup and overloaded by design: gtest's
# printer of a type.
OVERLOADED_BY_DESIGN = {"PrintTo"}
# Words before the name a declaration defines.
SPECIFIERS = {"static", "const", "constexpr", "constinit", "inline", "thread_local", "volatile",
              "mutable", "unsigned", "signed", "typename", "auto", "struct", "class", "enum", "union"}
TYPE_KEYS = {"struct", "class", "union", "enum"}


class Token:
    __slots__ = ("kind", "text", "line")

    def __init__(self, kind, text, line):
        self.kind, self.text, self.line = kind, text, line


def without_comments(text):
    def keep(match):
        token = match.group(0)
        # A comment keeps its lines, so that a directive stays on its own.
        return ("\n" * token.count("\n") or " ") if token[0] == "/" else token
    return STRING_OR_COMMENT.sub(keep, text)


def macros_left(text):
    """name -> line of the macros a source defines and does not undefine."""
    defined = {}
    for match in DIRECTIVE.finditer(text):
        kind, name = match.group(1), match.group(2)
        if kind == "define":
            defined[name] = text.count("\n", 0, match.start()) + 1
        elif kind == "undef":
            defined.pop(name, None)
    return defined


def tokenize(text):
    code = DIRECTIVE.sub(lambda m: "\n" * m.group(0).count("\n"), text)
    result, line, pos = [], 1, 0
    for match in TOKEN.finditer(code):
        line += code.count("\n", pos, match.start())
        pos = match.start()
        result.append(Token(match.lastgroup if match.lastgroup != "delim" else "string", match.group(0), line))
    return result


def group_end(toks, i):
    """The index after the bracket group opening at toks[i]."""
    opening, closing, depth = toks[i].text, OPENING[toks[i].text], 0
    while i < len(toks):
        if toks[i].text == opening:
            depth += 1
        elif toks[i].text == closing:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def angles_end(toks, i):
    """The index after the template brackets opening at toks[i]."""
    depth = 0
    while i < len(toks):
        text = toks[i].text
        if text in OPENING:
            i = group_end(toks, i)
            continue
        depth += {"<": 1, ">": -1}.get(text, 0)
        i += 1
        if depth == 0:
            break
    return i


def top_level(toks):
    """The tokens outside every bracket group."""
    result, i = [], 0
    while i < len(toks):
        result.append(toks[i])
        i = group_end(toks, i) if toks[i].text in OPENING else i + 1
    return result


def statement_end(toks, i):
    """The index after the ; that ends the statement at toks[i]."""
    while i < len(toks) and toks[i].text != ";":
        i = group_end(toks, i) if toks[i].text in OPENING else i + 1
    return i + 1


def declared_name(head):
    """The name a declaration defines (the last plain name before the first
    =, (, [ or { of its declarator), or None for a qualified name or an
    operator. HEAD holds the tokens outside brackets (top_level)."""
    angle, name, i = 0, None, 0
    while i < len(head):
        token = head[i]
        if token.text in ("decltype", "alignas", "__attribute__") and i + 1 < len(head) and head[i + 1].text == "(":
            i += 2
            continue
        if token.text == "[[":
            i += 1
            continue
        if token.text == "operator":
            return None
        if token.text == "<" and i > 0 and head[i - 1].kind == "name":
            angle += 1
        elif token.text == ">" and angle:
            angle -= 1
        elif angle == 0 and token.text in ("=", "(", "[", "{", ";", ":"):
            break
        elif angle == 0 and token.kind == "name" and token.text not in SPECIFIERS:
            name = None if i > 0 and head[i - 1].text == "::" else token
        i += 1
    return name


def text_after(head, token):
    """The text of the token after TOKEN in HEAD; "" at its end or without one."""
    k = head.index(token) + 1 if token is not None else len(head)
    return head[k].text if k < len(head) else ""


def type_name(head):
    names = [t for t in head if t.kind == "name"]
    for k, token in enumerate(names):
        if token.text in TYPE_KEYS:
            rest = [t for t in names[k + 1:] if t.text not in ("class", "struct", "final")]
            return rest[0] if rest else None
    return None


def enumerators(body):
    names, expect = [], True
    for token in top_level(body):
        if token.text == ",":
            expect = True
        elif expect and token.kind == "name":
            names.append(token)
            expect = False
    return names


class Source:
    """What one source keeps to itself at namespace scope."""

    def __init__(self, path):
        text = without_comments(path.read_text(encoding="utf-8", errors="replace"))
        self.macros = macros_left(text)
        self.local = {}       # name with its named namespaces -> line
        self.declared = set()  # the same, of every name declared at namespace scope
        self.functions = set()  # the same, of the functions among them
        self.types = set()  # the same, of the types and aliases among them
        # The same, of the constants that are the file's own only by being
        # const: a header's are every includer's.
        self.constants = set()
        self.aliases = {}  # type alias -> the type it names, as written
        # (namespace, line, name) of the namespace-scope using-directives
        # (name None) and using-declarations.
        self.directives = []
        self.includes = re.findall(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', text, re.M)
        toks = tokenize(text)
        self._scan(toks)
        self.words = set(re.findall(r"\w+", text))
        self.namespaces_used = set(re.findall(r"\b(?:using\s+)?namespace\s+([\w:]+)\s*[;{]", text))
        self.declarations_used = set(re.findall(r"\busing\s+([\w:]+)::(\w+)\s*;", text))
        self.used = {t.text for k, t in enumerate(toks) if t.kind == "name" and (k == 0 or toks[k - 1].text != "::")}

    def _define(self, scope, token, local=True, function=False, type=False):
        if token is None:
            return
        name = "::".join(scope + [token.text])
        self.declared.add(name)
        if function:
            self.functions.add(name)
        if type:
            self.types.add(name)
        if local and token.text not in OVERLOADED_BY_DESIGN:
            self.local.setdefault(name, token.line)

    def _scan(self, toks):
        # The named namespaces open here, and what each open brace opened: a
        # namespace (named or unnamed) or a linkage block.
        scope, braces, i = [], [], 0
        while i < len(toks):
            token = toks[i]
            unnamed = "unnamed" in braces
            if token.text == "}":
                if braces and braces.pop() == "named":
                    scope.pop()
                i += 1
            elif token.text == ";":
                i += 1
            elif token.text == "namespace" or token.text == "inline" and toks[i + 1].text == "namespace":
                j = i + 1
                names = []
                while j < len(toks) and toks[j].text not in ("{", ";", "="):
                    if toks[j].kind == "name" and toks[j].text not in ("inline", "namespace"):
                        names.append(toks[j].text)
                    j += 1
                if j < len(toks) and toks[j].text == "{":
                    scope.extend(names)
                    braces.extend(["named"] * len(names) or ["unnamed"])
                    i = j + 1
                else:
                    i = statement_end(toks, j)
            elif token.text == "extern" and toks[i + 1].kind == "string" and toks[i + 2].text == "{":
                braces.append("linkage")
                i += 3
            elif token.kind == "name" and re.fullmatch(r"[A-Z][A-Z0-9_]*", token.text) and toks[i + 1].text == "(":
                # A macro's call: TEST_F(Suite, Name) { ... }, Q_DECLARE_METATYPE(T).
                i = group_end(toks, i + 1)
                if i < len(toks) and toks[i].text == "{":
                    i = group_end(toks, i)
                elif i < len(toks) and toks[i].text in ("->", "."):
                    # BENCHMARK(f)->Arg(1)->Unit(...): calls on what it made.
                    i = statement_end(toks, i)
            elif token.text == "template" and toks[i + 1].text == "<":
                i = angles_end(toks, i + 1)
            elif token.text == "using":
                end = statement_end(toks, i)
                if toks[i + 1].text == "namespace":
                    named = "".join(t.text for t in toks[i + 2:end - 1])
                    if not named.endswith("_literals"):
                        self.directives.append((named, token.line, None))
                elif toks[i + 2].text == "=":
                    self._define(scope, toks[i + 1], unnamed, type=True)
                    self.aliases["::".join(scope + [toks[i + 1].text])] = " ".join(t.text for t in toks[i + 3:end - 1])
                else:
                    named = [t.text for t in toks[i + 1:end - 1] if t.text != "typename"]
                    if len(named) >= 3 and named[-2] == "::" and named[0] != "::":
                        self.directives.append(("".join(named[:-2]), token.line, named[-1]))
                i = end
            elif token.text in ("static_assert", "extern", "friend"):
                i = statement_end(toks, i)
            else:
                i = self._declaration(toks, i, scope, unnamed)

    def _declaration(self, toks, start, scope, unnamed):
        """Reads the declaration at toks[start]; the index after it."""
        i = start
        while i < len(toks) and toks[i].text != ";":
            if toks[i].text != "{":
                i = group_end(toks, i) if toks[i].text in OPENING else i + 1
                continue
            head = top_level(toks[start:i])
            words = {t.text for t in head}
            before_parenthesis = {t.text for t in head[:next((k for k, t in enumerate(head) if t.text == "("),
                                                             len(head))]}
            if words & TYPE_KEYS and not words & {"=", "("}:
                # A type, with an unscoped enumeration's values and the
                # variable declared with it (struct { ... } kRows[] = ...).
                body_end = group_end(toks, i)
                end = statement_end(toks, body_end)
                local = unnamed or "static" in words
                # A type a source defines is its own in any namespace: two of
                # one name meet as redefinitions in a batch (static belongs to
                # the variable; a qualified or specialised head completes
                # another's type).
                name = type_name(head)
                self._define(scope, name, text_after(head, name) not in ("::", "<"), type=True)
                if "enum" in words and not words & {"class", "struct"}:
                    for name in enumerators(toks[i + 1:body_end - 1]):
                        self._define(scope, name, local)
                self._define(scope, declared_name(top_level(toks[body_end:end - 1])),
                             bool(local or words & {"const", "constexpr"}))
                return end
            i = group_end(toks, i)
            if "(" in words and ("=" not in before_parenthesis or "operator" in words):
                # A function's body.
                self._record(head, scope, unnamed, function=True)
                return i
        self._record(top_level(toks[start:i]), scope, unnamed, function=False)
        return i + 1

    def _record(self, head, scope, unnamed, function):
        words = {t.text for t in head}
        if "typedef" in words:
            names = [t for t in head if t.kind == "name"]
            if names:
                self._define(scope, names[-1], unnamed, type=True)
            return
        # A const or constexpr variable at namespace scope is the source's
        # own too (a declaration of another's function that returns a const
        # is not).
        variable = not function and ("(" not in words or "=" in words)
        const_variable = variable and words & {"const", "constexpr"} and not words & {"inline", "extern"}
        name = declared_name(head)
        # A function, or a declaration of one: not a constant made by its
        # constructor (const QColor kBackground(212, 208, 200)).
        function = function or text_after(head, name) == "(" and not words & {"const", "constexpr"}
        self._define(scope, name, bool(unnamed or "static" in words or const_variable), function)
        if const_variable and name is not None and not unnamed and "static" not in words:
            self.constants.add("::".join(scope + [name.text]))


def targets_in(build):
    """target -> its batched sources in the order of its batches, each with
    its batch's number, from the batches QzUnity wrote in BUILD_FOLDER."""
    targets = {}
    for folder in sorted(build.rglob("*_unity")):
        numbers = sorted(int(batch.stem.removeprefix("batch")) for batch in folder.glob("batch*.cpp"))
        targets[folder.name.removesuffix("_unity")] = [
            ((folder / included).resolve(), number) for number in numbers
            for included in re.findall(r'^#include "([^"]+)"', (folder / f"batch{number}.cpp").read_text(), re.M)]
    return targets


class Tree:
    """The sources read so far, and the names each namespace of the tree's
    headers declares."""

    def __init__(self, root):
        self.root = root
        self.sources = {}
        self.namespaces = {}
        self.headers = None

    def source(self, path):
        if path not in self.sources:
            self.sources[path] = Source(path)
        return self.sources[path]

    def _read_headers(self):
        if self.headers is None:
            self.headers = {path: path.read_text(encoding="utf-8", errors="replace")
                            for path in self.root.rglob("*.h") if "build" not in path.relative_to(self.root).parts[:1]}
            self.headers_named = collections.defaultdict(list)
            for path in self.headers:
                self.headers_named[path.name].append(path)
            self.included = {}

    def headers_of(self, path):
        """The tree's headers the source or header includes, and those they
        include; a header is known by its file name."""
        self._read_headers()
        if path not in self.included:
            self.included[path] = set()
            found = self.included[path]
            for name in self.source(path).includes:
                for header in self.headers_named.get(pathlib.PurePath(name).name, []):
                    if header not in found:
                        found.add(header)
                        found |= self.headers_of(header)
        return self.included[path]

    def values_declared(self, path):
        """The functions, variables and constants a source or header
        declares at namespace scope that are not its own (a header's
        constants are its includers')."""
        source = self.source(path)
        own = source.local.keys() - (source.constants if path.suffix == ".h" else set())
        return source.declared - own - source.types

    def names_of(self, namespace):
        if namespace not in self.namespaces:
            self._read_headers()
            innermost = namespace.split("::")[-1]
            prefix = namespace + "::"
            self.namespaces[namespace] = {
                name[len(prefix):] for path, text in self.headers.items() if f"namespace {innermost}" in text
                for name in self.source(path).functions if name.startswith(prefix) and "::" not in name[len(prefix):]}
        return self.namespaces[namespace]


def target_problems(target, members, tree):
    """What the sources of one target share; MEMBERS holds (source, batch)."""
    problems = []
    defined = collections.defaultdict(list)
    for k, (path, batch) in enumerate(members):
        source = tree.source(path)
        later = [(other, tree.source(other)) for other, _ in members[k + 1:]]
        for name, line in source.local.items():
            defined[name].append((path, line, batch))
        for macro, line in source.macros.items():
            users = [str(other) for other, after in later if macro in after.words]
            if users:
                problems.append(f"{path}:{line}: the macro {macro} stays defined for {', '.join(users)}"
                                " (#undef it at the end)")
        for namespace, line, only in source.directives:
            names = tree.names_of(namespace) & ({only} if only else tree.names_of(namespace))
            using = f"using namespace {namespace}" if only is None else f"using {namespace}::{only}"
            for other, after in later:
                # A source that uses the namespace or the name itself, in a
                # function or around its definitions, means its names.
                met = set() if namespace in after.namespaces_used else names & after.used
                met = sorted(name for name in met if f"{namespace}::{name}" not in after.declared
                             and (namespace, name) not in after.declarations_used)
                if met:
                    problems.append(f"{path}:{line}: `{using}` reaches {other},"
                                    f" which names {', '.join(met[:5])} unqualified (qualify them in {path.name},"
                                    " or put it in the functions that need it)")
    # A file-local function or constant beside one of the same name that
    # another source of the target declares, or a header that another
    # includes and this one does not. In a batch the two functions overload
    # each other, and every unnamed namespace is one: the code in a later
    # member's unnamed namespace takes this source's function or constant
    # over its header's without a word.
    declaring = collections.defaultdict(set)
    for path, _ in members:
        for origin in {path} | tree.headers_of(path):
            for name in tree.values_declared(origin):
                declaring[name].add(origin)
    for path, _ in members:
        source = tree.source(path)
        own = {path} | tree.headers_of(path)
        for name, line in sorted(source.local.items()):
            others = declaring.get(name, set()) - own
            if others and name not in source.types:
                problems.append(f"{path}:{line}: the file-local {name} shares its name with the {name} of"
                                f" {', '.join(sorted(str(other) for other in others))}, which another source"
                                " of the target brings into a batch with it (rename it or use that one)")
    for name, places in sorted(defined.items()):
        # Two file-local names alike anywhere in the target: a source added
        # later reorders the batches and may bring them into one, where two
        # functions overload each other without a word and two constants or
        # types stop the build in sources the change never touched. Aliases
        # of one type may be declared again.
        named = {tree.source(path).aliases.get(name) for path, _, _ in places}
        if len(places) > 1 and (len(named) > 1 or None in named):
            where = ", ".join(f"{path}:{line}" for path, line, _ in places)
            problems.append(f"{target}: {name} is defined file-locally by {len(places)} of its sources: {where}")
    return problems


def main():
    if len(sys.argv) != 2:
        print("usage: unity-clashes.py BUILD_FOLDER", file=sys.stderr)
        return 2
    targets = targets_in(pathlib.Path(sys.argv[1]).resolve())
    members = [path for paths in targets.values() for path, _ in paths]
    tree = Tree(pathlib.Path(os.path.commonpath(members)) if members else pathlib.Path("."))
    problems = [problem for target, paths in targets.items() for problem in target_problems(target, paths, tree)]
    print("\n".join(problems + [f"{len(targets)} targets of {len(members)} batched sources: {len(problems)} problems"]))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
