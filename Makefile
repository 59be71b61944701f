# Two commands on a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
# Seconds each fuzz target runs for.
FUZZ_SECONDS ?= 60

.PHONY: deps build play test test-asan fuzz bench headless contact-sheet clean balance

deps:
	@bash tools/install-deps

build/release/build.ninja: | deps
	cmake --preset release

build: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)

play: build
	./build/release/app/zestrel

headless: build
	./build/release/app/zestrel --headless --frames 120

test: build
	ctest --preset release

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	bash tests/fuzz/run $(FUZZ_SECONDS)

bench: build
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# One review sheet per area (interface, map, each restaurant, customers) in build/contact-sheets.
contact-sheet: build
	./build/release/tools/contact-sheet/zestrel_contact_sheet build/release/assets-gen/sprites build/contact-sheets

clean:
	rm -rf build

# The bot plays every level of every restaurant with a kitchen on each seed of BALANCE_SEEDS;
# a report and plot per seed in build/balance.
BALANCE_SEEDS ?= 1 2 3
balance: build
	mkdir -p build/balance
	ZESTREL_BALANCE_SEEDS="$(BALANCE_SEEDS)" ZESTREL_BALANCE_OUT=$(CURDIR)/build/balance \
	  ./build/release/tests/test_game --gtest_filter=Balance.WholePlan
