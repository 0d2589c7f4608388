#!/usr/bin/env python3
"""Runs two builds' benchmark executables back to back, benchmark by benchmark, alternating
before/after, and writes one JSON line per benchmark: name, label, before/after medians (ms),
and the after run's counters (median). Usage:
  tools/bench_pairs.py BEFORE_EXE AFTER_EXE OUT.jsonl [--filter RE] [--exclude RE] [--reps N] [--cpus C]"""
import argparse, json, os, re, statistics, subprocess, sys

ap = argparse.ArgumentParser()
ap.add_argument("before"); ap.add_argument("after"); ap.add_argument("out")
ap.add_argument("--filter", default=".")
ap.add_argument("--exclude", default="^$")
ap.add_argument("--reps", type=int, default=3)
ap.add_argument("--cpus", default=None)
a = ap.parse_args()

def names(exe):
    out = subprocess.run([exe, "--benchmark_list_tests", f"--benchmark_filter={a.filter}"],
                         capture_output=True, text=True).stdout.split()
    return [n for n in out if not re.search(a.exclude, n)]

def run(exe, name):
    cmd = [exe, f"--benchmark_filter=^{re.escape(name)}$", "--benchmark_format=json"]
    if a.cpus: cmd = ["taskset", "-c", a.cpus] + cmd
    p = subprocess.run(cmd, capture_output=True, text=True)
    try:
        data = json.loads(p.stdout)
    except json.JSONDecodeError:
        return None
    for b in data.get("benchmarks", []):
        if b.get("run_type", "iteration") != "iteration": continue
        if b.get("error_occurred"): return None
        unit = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        manual = "real_time" in b["name"] or "manual_time" in b["name"]
        t = (b["real_time"] if manual else b["cpu_time"]) * unit
        skip = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
                "iterations", "real_time", "cpu_time", "time_unit", "label", "family_index",
                "per_family_instance_index", "aggregate_name", "aggregate_unit"}
        counters = {k: v for k, v in b.items() if k not in skip and isinstance(v, (int, float))}
        return t, b.get("label", ""), counters
    return None

before_names = set(names(a.before))
with open(a.out, "a") as out:
    for n in names(a.after):
        bs, as_, label, cs = [], [], "", []
        load0 = os.getloadavg()[0]
        for _ in range(a.reps):
            if n in before_names:
                r = run(a.before, n)
                if r: bs.append(r[0])
            r = run(a.after, n)
            if r:
                as_.append(r[0]); label = r[1]; cs.append(r[2])
        counters = {}
        for k in (cs[0] if cs else {}):
            vals = [c[k] for c in cs if k in c]
            counters[k] = statistics.median(vals)
        rec = {"name": n, "label": label,
               "before": statistics.median(bs) if bs else None,
               "after": statistics.median(as_) if as_ else None,
               "counters": counters, "load": [load0, os.getloadavg()[0]]}
        out.write(json.dumps(rec) + "\n"); out.flush()
        print(n, rec["before"], rec["after"], flush=True)
