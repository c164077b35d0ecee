# The two commands of a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test deps release sanitize bench clean soak

play: deps release
	./build/release/murkfield $(ARGS)

# Unit tests run under a virtual display too, so the renderer's GL tests run rather than skip.
test: deps sanitize release
	xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" ctest --preset sanitize
	./tests/e2e/run-all build/release/murkfield
	./tests/soak/run build/sanitize/murkfield --levels "1 50 100" --seeds 1 --minutes 8 --window

deps:
	./scripts/install-deps

release:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

sanitize:
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)

bench: deps release
	./build/release/murkfield-bench

# The night's soak: every campaign level, three bot seeds, under the sanitizer build.
soak: deps sanitize
	./tests/soak/run build/sanitize/murkfield --levels "$$(seq -s ' ' 1 100)" --seeds "1 2 3" --minutes 10

clean:
	rm -rf build
