#!/bin/sh
# Plays an online script against a local service started for it: the service takes a free
# loopback port and a fresh database in the work folder; the game reaches it over the local
# network. Later starts (the scripts in the folder NAME/, in name order) use the same service
# and data folder. The service is stopped when the run ends, however it ends.
# Usage: run_online.sh GAME SERVICE SCRIPT WORK
set -eu
game=$1 service=$2 script=$3 work=$4
rm -rf "$work"
mkdir -p "$work/data"
"$service" --port 0 --db "$work/service.sqlite" >"$work/service.out" 2>"$work/service.log" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
tries=0
until grep -q "listening on" "$work/service.out" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 200 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "village-rpg-service did not start" >&2
        cat "$work/service.log" >&2
        exit 1
    fi
    sleep 0.05
done
host=$(sed -n 's|.*listening on \(http://[^ ]*\).*|\1|p' "$work/service.out")
dir=$(dirname "$script")
name=$(basename "$script" .vrs)
for s in "$script" $(ls "$dir/$name"/*.vrs 2>/dev/null | sort); do
    "$game" run-script "$s" --data-dir "$work/data" --seed 1 --system-language en \
        --reachability lan --service-host "$host" || { echo "script $s failed" >&2; exit 1; }
done
