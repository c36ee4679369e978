#!/bin/sh
# Runs each fuzzer for SECONDS (default 180) from seed corpora made of the shipped assets,
# tools/fuzz/seeds (a trimmed city layout, a one-tile bake, a script, store rows) and the regression
# corpus of tests/tools/fuzz_corpus, in build/fuzz/corpus. Findings go to
# build/fuzz/findings; a fixed finding belongs in tests/tools/fuzz_corpus.
#   tools/fuzz/run.sh [BUILD_DIR] [SECONDS]
set -eu
build=${1:-build/fuzz}
seconds=${2:-180}
here=$(dirname "$0")
assets=$here/../../assets
corpus=$build/corpus
findings=$build/findings
mkdir -p "$corpus/assets" "$corpus/navmesh" "$corpus/script" "$corpus/store" "$findings"

seed() {  # seed RECORD FILE: an asset input is the record's name, a newline, then the file's text
    { echo "$1"; cat "$2"; } >"$corpus/assets/$1-$(basename "$2" .json)"
}
for f in "$assets"/WeaponData/*.json; do seed WeaponData "$f"; done
for f in "$assets"/ParamEnemy/*.json; do seed ParamEnemy "$f"; done
for f in "$assets"/NamedParam/*.json; do seed NamedParam "$f"; done
for f in "$assets"/MissionData/*/*_Info.json; do seed MD_Info "$f"; done
for f in "$assets"/MissionData/*/*_Act.json; do seed MD_Act "$f"; done
for f in "$assets"/MissionData/*/*_Requestor.json; do seed MD_Requestor "$f"; done
seed PlayerTunables "$assets/Tunables/Player.json"
seed FigureLooks "$assets/CharaBody/BodyLooks.json"
seed ProjectileParams "$assets/Tunables/Projectiles.json"
for f in "$assets"/WeaponModel/*.json; do seed WeaponModelParam "$f"; done
for f in "$assets"/Anim/*.json; do seed AnimatorController "$f"; done
cp "$here"/seeds/assets/* "$here"/../../tests/tools/fuzz_corpus/assets/* "$corpus/assets/"
cp "$here"/seeds/navmesh/* "$here"/../../tests/tools/fuzz_corpus/navmesh/* "$corpus/navmesh/"
cp "$here"/seeds/script/* "$corpus/script/"
cp "$here"/seeds/store/* "$corpus/store/"

status=0
for target in assets navmesh script store; do
    echo "== fuzz_$target for $seconds s"
    dict=""
    [ "$target" = assets ] && dict="-dict=$here/json.dict"
    "$build/tools/fuzz/fuzz_$target" "$corpus/$target" $dict -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=1024 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$findings/$target-" 2>"$build/fuzz_$target.log" || status=1
    grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/fuzz_$target.log" || true
done
ls "$findings"
exit $status
