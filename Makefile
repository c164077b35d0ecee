# The two commands of a fresh machine: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test deps release sanitize bench web serve-web clean

play: deps release
	./build/release/murkfield $(ARGS)

# Unit tests run under a virtual display too, so the renderer's GL tests run rather than skip.
test: deps sanitize release web
	xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" ctest --preset sanitize -j $(JOBS)
	xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" ctest --preset release -j $(JOBS)
	./tests/e2e/run-all build/release/murkfield
	./tests/web/run build/release/murkfield
	./tests/e2e/monkey build/sanitize/murkfield

deps:
	./scripts/install-deps

release:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

sanitize:
	cmake --preset sanitize >/dev/null
	cmake --build --preset sanitize -j $(JOBS)

# The browser build in build/web/ (the page, and the headless game for node).
web: deps
	JOBS=$(JOBS) ./scripts/build-web

# Serves the page on this machine only; open the address it prints.
serve-web: web
	python3 -m http.server --bind 127.0.0.1 --directory build/web 8080

bench: deps release
	./build/release/murkfield-bench

clean:
	rm -rf build
