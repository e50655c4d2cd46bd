# Builds and runs the fuzz targets (fuzz/): a build of their own in build/fuzz, with clang.
# Sourced by scripts/test and scripts/fuzz, from the tree's root.

typloom_fuzz_targets=(directory package_end load descriptor face_name font_names branding resources pe_image pack_files)

# The longest input each target is given while fuzzing.
typloom_fuzz_max_len() {
  case "$1" in
    descriptor|face_name|branding) echo 4096 ;;
    resources|pe_image) echo 32768 ;;
    *) echo 16384 ;;
  esac
}

# Options of every run: findings are the inputs that end a run; a slow input is one too.
typloom_fuzz_options=(-malloc_limit_mb=256 -rss_limit_mb=2048 -timeout=10 -print_final_stats=1)

# Reports are symbolized when LLVM's symbolizer is there.
if [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ]; then
  export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# False (and says why) when clang is not there.
typloom_fuzz_available() {
  command -v clang++ >/dev/null && return 0
  echo "clang++ is not installed: the fuzz targets are not built" >&2
  return 1
}

typloom_fuzz_build() {
  cmake -S fuzz -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build build/fuzz -j "$(nproc)"
}

# Runs every input kept in the tree through its target, once.
typloom_fuzz_replay() {
  local t
  for t in "${typloom_fuzz_targets[@]}"; do
    echo "-- $t: $(ls fuzz/corpus/$t | wc -l) inputs"
    "build/fuzz/fuzz_$t" "${typloom_fuzz_options[@]}" fuzz/corpus/"$t"/* >"build/fuzz/replay-$t.log" 2>&1 || {
      cat "build/fuzz/replay-$t.log" >&2
      echo "fuzz target $t fails on an input of fuzz/corpus/$t (log above)" >&2
      return 1
    }
  done
}

# Fuzzes every target for SECONDS, all at once, starting from the tree's inputs and what earlier
# runs found (build/fuzz/work). Says where the input of each finding is; false if there is one.
typloom_fuzz_all() {  # SECONDS
  local seconds=$1 t pids=() failed=0
  mkdir -p build/fuzz/logs
  for t in "${typloom_fuzz_targets[@]}"; do
    mkdir -p "build/fuzz/work/$t" "build/fuzz/findings/$t"
    "build/fuzz/fuzz_$t" "build/fuzz/work/$t" "fuzz/corpus/$t" -dict=fuzz/typloom.dict \
      -max_total_time="$seconds" -max_len="$(typloom_fuzz_max_len "$t")" "${typloom_fuzz_options[@]}" \
      -artifact_prefix="build/fuzz/findings/$t/" >"build/fuzz/logs/$t.log" 2>&1 &
    pids+=($!)
  done
  for i in "${!typloom_fuzz_targets[@]}"; do
    t=${typloom_fuzz_targets[$i]}
    if wait "${pids[$i]}"; then
      echo "-- $t: $(grep -a -o 'number_of_executed_units: [0-9]*' "build/fuzz/logs/$t.log" | cut -d' ' -f2) runs, no finding"
    else
      failed=1
      grep -a -E '^== typloom fuzz|^==[0-9]+==ERROR|^SUMMARY' "build/fuzz/logs/$t.log" | head -n 3 >&2
      local input
      input=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "build/fuzz/logs/$t.log" | tail -n 1)
      echo "FINDING in $t: input ${input:-(none written)}; log build/fuzz/logs/$t.log" >&2
      [ -n "$input" ] && echo "   replay: build/fuzz/fuzz_$t $input" >&2
    fi
  done
  return $failed
}
