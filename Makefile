# Thin front door: the real work is in CMake and scripts/.
.PHONY: setup build test test-quick test-times run bench dist clean screenshots icon

setup:
	@scripts/setup.sh

# The page is first made from its sources in page/ (scripts/page.mjs), then the launchers carry it.
build: setup
	@node scripts/page.mjs
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows
	@cmake --preset native >/dev/null
	@cmake --build --preset native

test: build
	@ctest --preset native

# The loop to run before each commit, about a minute: the C++ unit tests and the page's tests in
# Chromium (with the checks that run in one engine). Not run: Firefox, WebKit, Wine, the release,
# the screen reader, the screenshots and the HTML validator; make test runs everything.
test-quick: setup
	@node scripts/page.mjs
	@cmake --preset native >/dev/null
	@cmake --build --preset native
	@ctest --preset native -L '^(unit|chromium)$$' -LE '^(screenshots|validation)$$'

# make test with each test's time, the page tests' per file, engine and case (build/times/)
test-times: build
	@node scripts/test-times.mjs

run: build
	@scripts/run.sh

# Speed and size figures with their targets; also written to build/bench.json
bench: build
	@node scripts/bench.mjs

# dist/MetricPrefixes.exe, dist/QNE_Metric_Prefixes.html, dist/MetricPrefixes.msi (the Windows Installer
# package) and dist/SHA256SUMS, reproducibly; MP_VERSION=x.y.z builds another version
dist: setup
	@scripts/dist.sh

# docs/<tab>-<width>.png of every section at 1280px and 390px, docs/<tab>-handout.png of the
# printed table and ladder, and docs/worksheet-1.png and -2.png of a printed worksheet (A4), from Chromium
screenshots: setup
	node scripts/screenshots.mjs

# launcher/resources/icon/: the .ico and PNGs from MetricPrefixes.svg (commit them with it)
icon: setup
	@scripts/icon.sh

clean:
	rm -rf build
