#!/usr/bin/env python3
"""Fails, naming file and line, on a raw pointer cast of what a query or an instantiation answers
in host/src, host/shell, host/driver, common/ and the plug-ins' src/: `static_cast<IFoo*>(
db->Instantiate(uid, iid))`, `(IFoo*)x->QueryInterface(iid)`, a cast of `QueryStrand`,
`QueryParentFor`, `QueryUtils` or any other `Query...`/`Instantiate`/`CreateObject` answer, also
when the answer is a branch of a ternary cast as a whole. Such an answer is taken with the SDK's
checked forms instead (object/QueryAs.h, database/IDataBase.h): InstantiateAs<T>, QueryAs<T>,
AdoptAs<T>, whose debug builds stop when the answer implements another interface than T.

It fails as well on a raw cast of an interface to an implementation class (static_cast<DialogImpl*>(
dialog.get()), static_cast<DataBase*>(db) with db declared an IDataBase*): such a cast is
ImplementationAs<Impl>(iface) (object/ImplementationAs.h), checked in debug builds. And it follows
an answer into the variable that holds it: a cast of a variable declared as what a query or an
instantiation answered (`IPMUnknown* found = x->QueryAttributeAt(...)`, then `static_cast<Foo*>(
found)`) is a raw answer cast too.

usage: NoRawAnswerCast.py SOURCE_ROOT FOLDER...   (FOLDERs relative to SOURCE_ROOT)"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from NoProcessState import strip  # noqa: E402  (comments, literals and directives blanked)

# Calls that answer an interface with a new reference.
ANSWER = re.compile(r"(?:^|[\s:>.(])(Instantiate|Query[A-Z]\w*|CreateObject\w*|Create\w*Attribute)\s*$")
CAST = re.compile(r"\b(static_cast|reinterpret_cast|const_cast|dynamic_cast)\s*<\s*[^<>;()]*\*\s*>\s*\(|"
                  r"\(\s*(?:const\s+)?[A-Z][\w:]*\s*\*\s*\)\s*(?=[A-Za-z_:(])")
OPEN = {"(": ")", "[": "]", "{": "}"}
SHUT = {v: k for k, v in OPEN.items()}


def closing(b, i):
    """Index just after the bracket that closes the one at b[i]; -1 when none does."""
    depth = 0
    for j in range(i, len(b)):
        if b[j] in OPEN:
            depth += 1
        elif b[j] in SHUT:
            depth -= 1
            if depth == 0:
                return j + 1
    return -1


def postfix_end(b, i):
    """End of the postfix expression starting at b[i]: names, ::, ->, ., calls and indexes."""
    n = len(b)
    while i < n and b[i].isspace():
        i += 1
    if i < n and b[i] == "(":
        return closing(b, i)
    m = re.match(r"(::)?[A-Za-z_]\w*", b[i:])
    if not m:
        return -1
    i += m.end()
    while i < n:
        m = re.match(r"\s*(::|->|\.)\s*[A-Za-z_]\w*|\s*<[\w:\s,*]*>\s*(?=\()", b[i:])
        if m:
            i += m.end()
            continue
        m = re.match(r"\s*[(\[]", b[i:])
        if not m:
            break
        i = closing(b, i + m.end() - 1)
        if i < 0:
            return -1
    return i


def branches(expr):
    """The expression itself, or the two branches of a ternary at its top level."""
    expr = expr.strip()
    while expr.startswith("(") and closing(expr, 0) == len(expr):
        expr = expr[1:-1].strip()
    depth, question = 0, -1
    for i, c in enumerate(expr):
        if c in OPEN:
            depth += 1
        elif c in SHUT:
            depth -= 1
        elif depth == 0 and c == "?" and question < 0:
            question = i
        elif depth == 0 and c == ":" and question >= 0 and "::" not in expr[i - 1:i + 2]:
            return [b for part in (expr[question + 1:i], expr[i + 1:]) for b in branches(part)]
    return [expr]


def answers(expr):
    """Whether `expr` is a call of an answering function (its last call, on anything)."""
    expr = expr.strip()
    if not expr.endswith(")"):
        return False
    depth = 0
    for i in range(len(expr) - 1, -1, -1):
        if expr[i] in SHUT:
            depth += 1
        elif expr[i] in OPEN:
            depth -= 1
            if depth == 0:
                return bool(ANSWER.search(expr[:i]))
    return False


# A variable or parameter declared as a pointer to an interface (IFoo*, const IFoo*), or an
# InterfacePtr; and one that holds what an answering call returned.
INTERFACE_DECL = re.compile(r"\b(?:const\s+)?(I[A-Z]\w*|IPMUnknown)\s*\*\s*(?:const\s+)?([A-Za-z_]\w*)\s*[,)=;{]")
INTERFACE_PTR_DECL = re.compile(r"\bInterfacePtr\s*<[^<>;]*>\s+([A-Za-z_]\w*)\b")
HELD_ANSWER = re.compile(r"\b(?:auto|(?:const\s+)?[A-Z]\w*)\s*\*\s*([A-Za-z_]\w*)\s*=\s*([^;]*);")
IMPL_CAST = re.compile(r"\b(static_cast|reinterpret_cast)\s*<\s*(?:const\s+)?((?:\w+::)*\w+)\s*\*\s*>\s*\(")
# Classes that are no implementation of an interface: what a void* or a C callback carries.
NOT_INTERFACES = re.compile(r"^(I[A-Z]\w*|IPMUnknown|void|char|u?int\d*_t|u?int\d*|float|double|bool|uchar|"
                            r"textchar|UTF\d+TextChar|wchar_t|byte)$")
# An entry of a list of answers (a TargetSuiteCollection, which GetTarget answers): (*suites)[i].
LIST_ENTRY = re.compile(r"^\(\s*\*\s*[A-Za-z_]\w*\s*\)\s*\[[^\]]*\]$")


def declared(text):
    """The names `text` declares as interface pointers or InterfacePtrs, and those it declares as
    holding an answer (name -> True)."""
    interfaces = {m.group(2) for m in INTERFACE_DECL.finditer(text)}
    interfaces |= {m.group(1) for m in INTERFACE_PTR_DECL.finditer(text)}
    held = {m.group(1) for m in HELD_ANSWER.finditer(text) if any(answers(b) for b in branches(m.group(2)))}
    return interfaces, held


def implementation_casts(text, interfaces, held):
    """Raw casts of an interface to an implementation class, and casts of a variable holding an
    answer: (line, text)."""
    found = []
    for m in IMPL_CAST.finditer(text):
        end = closing(text, m.end() - 1)
        if end < 0:
            continue
        operand = text[m.end():end - 1].strip()
        # A cast the statement checks first (typeid(*x) == typeid(Impl) ? static_cast<...>(x)).
        statement_start = max(text.rfind(";", 0, m.start()), text.rfind("{", 0, m.start()))
        if "typeid" in text[statement_start:m.start()]:
            continue
        if LIST_ENTRY.match(operand):
            line = text.count("\n", 0, m.start()) + 1
            found.append((line, " ".join(text[m.start():end].split())))
            continue
        name = re.match(r"^([A-Za-z_]\w*)(?:\.get\(\))?$", operand)
        if not name:
            continue
        if name.group(1) in held or (name.group(1) in interfaces and not NOT_INTERFACES.match(
                m.group(2).split("::")[-1])):
            line = text.count("\n", 0, m.start()) + 1
            found.append((line, " ".join(text[m.start():end].split())))
    return found


def scan(text):
    found = []
    for m in CAST.finditer(text):
        if m.group(1):
            end = closing(text, m.end() - 1)
            operand = text[m.end():end - 1] if end > 0 else ""
        else:
            before = text[:m.start()].rstrip()
            if before and (before[-1].isalnum() or before[-1] in "_>)]") and not re.search(r"\breturn$", before):
                continue  # a parameter list or a declarator, not a cast
            end = postfix_end(text, m.end())
            operand = text[m.end():end] if end > 0 else ""
        if any(answers(b) for b in branches(operand)):
            line = text.count("\n", 0, m.start()) + 1
            found.append((line, " ".join(text[m.start():end].split())))
    return found


def main():
    root, folders = sys.argv[1], sys.argv[2:]
    if not folders:
        sys.exit(__doc__)
    problems = []
    for top in folders:
        if not os.path.isdir(os.path.join(root, top)):
            sys.exit(f"NoRawAnswerCast: no folder {top} in {root}")
        for folder, _, files in sorted(os.walk(os.path.join(root, top))):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                text = strip(open(path, encoding="utf-8", errors="replace").read())
                interfaces, held = declared(text)
                for line, cast in sorted(set(scan(text) + implementation_casts(text, interfaces, held))):
                    shown = cast if len(cast) <= 100 else cast[:97] + "..."
                    problems.append(f"{os.path.relpath(path, root)}:{line}: {shown}")
    if problems:
        print("raw casts of a query's or an instantiation's answer, or of an interface to its")
        print("implementation (take an answer with InstantiateAs<T>, QueryAs<T> or AdoptAs<T>, an")
        print("implementation with ImplementationAs<Impl>; all checked in debug builds):")
        for p in problems:
            print("  " + p)
        return 1
    print("no raw cast of a query's or an instantiation's answer, nor of an interface to its implementation")
    return 0


if __name__ == "__main__":
    sys.exit(main())
