#!/usr/bin/env bash
# Sets everything up and runs the whole test suite: build, PostgreSQL with the demo company,
# then every test on SQLite and on PostgreSQL.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=${ZR_BUILD:-$raiz/build}

bash "$raiz/scripts/setup.sh"
cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build"

pg=$(bash "$raiz/scripts/postgres.sh")
demo=$(mktemp -d /tmp/zrconsgt-demo.XXXXXX)
trap 'rm -rf "$demo"' EXIT
sqlite=$("$build/app/zrconsgt" demo "$demo" --postgres "$demo/postgres.sql")
bash "$raiz/scripts/carga-postgres.sh" "$demo/postgres.sql"

export ZR_PG_CONEXION="$pg" ZR_SQLITE_DEMO="$sqlite" ZR_REQUIERE_PG=1
# The owner role, for the test that loads the demo script into a scratch schema of its own.
export ZR_PG_ADMIN="postgresql://zr_dueno:zr_dueno@127.0.0.1:$(pg_lsclusters -h | awk '$4=="online" {print $3; exit}')/zrconsgt"
cd "$build"
ctest --output-on-failure -j2 --timeout 300
