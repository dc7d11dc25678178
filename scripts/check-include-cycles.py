#!/usr/bin/env python3
"""Fails when the includes between the game's source folders form a cycle,
or when the engine boundary (src/platform/) includes a game folder.

Every `#include "folder/..."` in a file under src/<folder>/ is an edge from
its folder to the included one. Folders must form a directed graph without
cycles; each cycle found is printed with one include that makes each of its
edges. Usage: check-include-cycles.py [source root, default: src next to
this script's folder].
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
PLATFORM = "platform"


def folder_edges(src_root):
    """{(from, to): "file:line includes path"} for includes across folders."""
    folders = {d for d in os.listdir(src_root) if os.path.isdir(os.path.join(src_root, d))}
    edges = {}
    for folder in sorted(folders):
        for dirpath, _, files in os.walk(os.path.join(src_root, folder)):
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for match in INCLUDE.finditer(text):
                    target = match.group(1).split("/")[0]
                    if target == folder or target not in folders:
                        continue
                    line = text.count("\n", 0, match.start()) + 1
                    where = f"{os.path.relpath(path, os.path.dirname(src_root))}:{line} includes {match.group(1)}"
                    edges.setdefault((folder, target), where)
    return folders, edges


def find_cycles(folders, edges):
    """Strongly connected groups of more than one folder (Tarjan), each as a
    list of folders in a cycle order."""
    graph = {f: sorted(t for (s, t) in edges if s == f) for f in folders}
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in graph[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for f in sorted(folders):
        if f not in index:
            visit(f)
    return groups


def cycle_path(group, edges):
    """One cycle through the group's first folder, as a list of edges."""
    members = set(group)
    start = group[0]
    # Breadth-first search back to the start within the group.
    paths = {start: []}
    frontier = [start]
    while frontier:
        nxt = []
        for v in frontier:
            for (s, t) in sorted(edges):
                if s != v or t not in members:
                    continue
                if t == start:
                    return paths[v] + [(s, t)]
                if t not in paths:
                    paths[t] = paths[v] + [(s, t)]
                    nxt.append(t)
        frontier = nxt
    return []


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    src_root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(here, "..", "src"))
    folders, edges = folder_edges(src_root)
    failures = 0
    for (s, t), where in sorted(edges.items()):
        if s == PLATFORM:
            print(f"src/platform/ includes a game folder: {where}")
            failures += 1
    for group in find_cycles(folders - {PLATFORM}, {e: w for e, w in edges.items() if PLATFORM not in e}):
        print("include cycle among the folders " + ", ".join(group) + "; one of its cycles:")
        for edge in cycle_path(group, edges):
            print(f"  {edge[0]} -> {edge[1]}: {edges[edge]}")
        failures += 1
    if failures:
        return 1
    print(f"no include cycles among {len(folders)} folders under {src_root}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
