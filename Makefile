# The two commands of a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test deps release sanitize bench web serve-web clean soak fuzz fuzz-build balance package check

play: deps release
	./build/release/murkfield $(ARGS)

# Unit tests run under a virtual display too, so the renderer's GL tests run rather than skip.
test: deps sanitize release web fuzz-build
	xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" ctest --preset sanitize -j $(JOBS)
	xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" ctest --preset release -j $(JOBS)
	./scripts/lint build/release
	./tests/e2e/run-all build/release/murkfield
	./tests/web/run build/release/murkfield
	./tests/e2e/monkey build/sanitize/murkfield
	./tests/soak/run build/sanitize/murkfield --levels "1 50 100" --seeds 1 --minutes 8 --window
	./fuzz/run regress

# The quick check while changing the game (a few minutes from a built tree): the release build,
# its unit tests, the golden games, and the layout, layers and lint of the files changed since
# the branch left main. `make test` stays the whole gate.
check: release
	xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" ctest --preset release -j $(JOBS)
	./tests/e2e/test-golden.sh build/release/murkfield
	JOBS=$(JOBS) ./scripts/lint --changed build/release

deps:
	./scripts/install-deps

release:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

sanitize:
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)

# The Debian package of the release build (build/release/murkfield_<version>_<arch>.deb).
package: deps release
	cd build/release && cpack

# The browser build in build/web/ (the page, and the headless game for node).
web: deps
	JOBS=$(JOBS) ./scripts/build-web

# Serves the page on this machine only; open the address it prints.
serve-web: web
	python3 scripts/serve-web build/web --port 8080

bench: deps release
	./build/release/murkfield-bench

# The libFuzzer targets (clang): the store reader, the layout loader and the input-script reader.
fuzz-build:
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

# A few minutes of fuzzing each target (FUZZ_SECONDS each), starting from the checked-in corpora.
FUZZ_SECONDS ?= 180
fuzz: deps fuzz-build
	./fuzz/run fuzz $(FUZZ_SECONDS)

# The balance table: the bot on every campaign level (docs/balance.md and docs/balance.png), in at
# most BALANCE_JOBS games at a time.
BALANCE_JOBS ?= 6
balance: deps release
	/usr/bin/python3 tools/balance.py build/release/murkfield --jobs $(BALANCE_JOBS)

# The night's soak: every campaign level, three bot seeds, under the sanitizer build.
soak: deps sanitize
	./tests/soak/run build/sanitize/murkfield --levels "$$(seq -s ' ' 1 100)" --seeds "1 2 3" --minutes 10

clean:
	rm -rf build
