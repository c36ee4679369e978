# Brakvale: every target does its own set-up on a fresh Debian 12 machine.
#   make play   builds and starts the desktop game
#   make test   builds and runs every test
#   make bench  builds and runs the benchmarks
#   make fuzz   builds the fuzzers with clang and runs each for FUZZ_SECONDS
#   make deps   installs the Debian packages the build, tests and front end need

PACKAGES := build-essential cmake pkg-config ccache git \
  libsqlite3-dev nlohmann-json3-dev libbullet-dev librecast-dev \
  libsdl2-dev libimgui-dev libgl-dev libglew-dev libpng-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth libgl1-mesa-dri fonts-noto-cjk clang-format

JOBS ?= $(shell nproc)
BUILD := build/release
# Empty: the game's own data folder, $XDG_DATA_HOME/brakvale or ~/.local/share/brakvale.
DATA_DIR ?=

.PHONY: deps configure build play test bench fuzz headless clean format format-check sanitize

# Every C++ file of the project, for the formatter (the committed .clang-format).
SOURCES = git ls-files -- '*.h' '*.cpp'

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -z "$$missing" ]; then echo "deps: all packages present"; \
	elif [ "$$(id -u)" = 0 ]; then \
	  echo "deps: installing $$missing"; \
	  DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	else \
	  echo "deps: missing packages; run:"; echo "  sudo apt-get install -y $$missing"; exit 1; \
	fi

configure: deps
	@cmake --preset release >/dev/null

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/app/desktop/brakvale $(if $(DATA_DIR),--data-dir "$(DATA_DIR)")

headless: build
	@echo "$(BUILD)/app/headless/brakvale-headless --help"

test: build format-check
	@if command -v xvfb-run >/dev/null 2>&1 && [ -z "$$DISPLAY" ]; then \
	  xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure; \
	else \
	  ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure; \
	fi

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer (build/sanitize).
sanitize: deps
	@cmake --preset sanitize >/dev/null
	cmake --build build/sanitize -j $(JOBS)
	@export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize.supp; \
	if command -v xvfb-run >/dev/null 2>&1 && [ -z "$$DISPLAY" ]; then \
	  xvfb-run -a -s "-screen 0 1280x720x24" ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure; \
	else \
	  ctest --test-dir build/sanitize -j $(JOBS) --output-on-failure; \
	fi

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && echo "== $$b" && "$$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done
	@echo "== bench/render.sh" && bench/render.sh $(BUILD)
	@echo "== bench/memory.sh" && bench/memory.sh $(BUILD)

# The libFuzzer harnesses of tools/fuzz (clang, ASan and UBSan), each run FUZZ_SECONDS. Only this
# target needs clang, so its packages stay out of PACKAGES.
FUZZ_SECONDS ?= 180
FUZZ_PACKAGES := clang-14 libclang-rt-14-dev
fuzz: deps
	@command -v clang++-14 >/dev/null || { echo "fuzz: needs clang 14 and libFuzzer; run:"; \
	  echo "  sudo apt-get install -y $(FUZZ_PACKAGES)"; exit 1; }
	@cmake --preset fuzz >/dev/null
	cmake --build build/fuzz -j $(JOBS) --target fuzz_assets fuzz_navmesh fuzz_script fuzz_store
	tools/fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

format: deps
	@$(SOURCES) | xargs clang-format -i

# Fails, naming the files, when any file differs from the formatter's output; `make format` fixes them.
format-check: deps
	@bad=$$($(SOURCES) | xargs clang-format --dry-run 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: warning' | cut -d: -f1 | sort -u); \
	if [ -n "$$bad" ]; then echo "format-check: these files differ from clang-format (run 'make format'):"; \
	  echo "$$bad" | sed 's/^/  /'; exit 1; fi; echo "format-check: clean"

clean:
	rm -rf build
