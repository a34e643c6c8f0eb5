#!/bin/sh
# checkrunpath.sh FOLDER...: fails when an ELF file under a folder has an RPATH or RUNPATH
# entry that is empty or relative (other than one starting with $ORIGIN): the loader would
# look for libraries in the current folder or relative to it.
status=0
checked=0
for folder in "$@"; do
    for file in $(find "$folder" -type f \( -perm -u+x -o -name '*.so' -o -name '*.so.*' \) \
                      -not -path '*/CMakeFiles/*'); do
        head -c 4 "$file" | grep -q 'ELF' || continue
        checked=$((checked + 1))
        paths=$(readelf -d "$file" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
        [ -n "$paths" ] || continue
        # A leading, trailing or doubled colon is an empty entry.
        case ":$paths:" in
        *::*)
            echo "$file: empty entry in \"$paths\""
            status=1
            continue
            ;;
        esac
        old_ifs=$IFS
        IFS=:
        for entry in $paths; do
            case "$entry" in
            /* | '$ORIGIN' | '$ORIGIN/'*) ;;
            *)
                echo "$file: relative entry \"$entry\" in \"$paths\""
                status=1
                ;;
            esac
        done
        IFS=$old_ifs
    done
done
if [ "$checked" -eq 0 ]; then
    echo "no ELF file found in $*"
    exit 1
fi
echo "$checked ELF files checked"
exit $status
