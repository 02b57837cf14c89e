#!/usr/bin/env bash
# Makes the package from the build folder $1 as scripts/package does from its own, without building:
# CPack installs the built tree into its staging folder, strips it and computes the Depends. The package
# lands in $2/cpack, unpacked with its control files into $2/tree.
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out/cpack" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
debs=("$out"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one package, found: ${debs[*]}"; exit 1; }
dpkg-deb -R "${debs[0]}" "$out/tree"
rm -rf "$out/cpack/_CPack_Packages"
echo "made $(basename "${debs[0]}"), $(du -k "${debs[0]}" | cut -f1) KiB"
