#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/seeds/<target>/.

The JSON seeds are the fixtures the tests already hold (their raw string literals and the JSON-looking
ordinary ones), so the fuzzer starts from records of the service's real shapes. Frames, stored records,
ciphertexts and address texts are built here. The fuzzer's own findings are merged into fuzz/corpus/.
"""
import base64
import hashlib
import json
import pathlib
import re
import struct
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
SEEDS = ROOT / "fuzz" / "seeds"
RECORD_READERS = 24
KEY = b"0123456789abcdef"
IV = b"fedcba9876543210"


def unescape(literal):
    return bytes(literal, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def fixtures():
    found = {}
    raw = re.compile(r'R"\((.*?)\)"', re.S)
    plain = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    for source in sorted((ROOT / "tests").rglob("*.cpp")) + sorted((ROOT / "tests").rglob("*.h")):
        text = source.read_text(encoding="utf-8")
        candidates = raw.findall(text)
        for literal in plain.findall(raw.sub("", text)):
            if literal.lstrip().startswith(("{", "[")):
                try:
                    candidates.append(unescape(literal))
                except (UnicodeDecodeError, UnicodeEncodeError):
                    pass
        for candidate in candidates:
            try:
                value = json.loads(candidate)
            except ValueError:
                continue
            if isinstance(value, (dict, list)):
                found[json.dumps(value, ensure_ascii=False, sort_keys=True)] = value
    return list(found.values())


def put(target, data):
    folder = SEEDS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def encipher(plain):
    sealed = subprocess.run(["openssl", "enc", "-aes-128-cbc", "-K", KEY.hex(), "-iv", IV.hex()],
                            input=plain, capture_output=True, check=True).stdout
    return base64.b64encode(sealed)


def stored_record(fields):
    out = bytes([len(fields)])
    for number, value in fields:
        if value is None:
            out += bytes([number, 0])
        elif isinstance(value, bool):
            out += bytes([number, 2 if value else 1])
        else:
            encoded = value.encode("utf-8")
            out += bytes([number, 3]) + struct.pack("<I", len(encoded)) + encoded
    return out


def main():
    values = fixtures()
    for value in values:
        text = json.dumps(value, ensure_ascii=False).encode("utf-8")
        # Each fixture seeds two record readers picked from its bytes; mutating the first byte reaches the rest.
        picks = {hashlib.sha1(text).digest()[0] % RECORD_READERS, len(text) % RECORD_READERS}
        for pick in picks:
            put("records", bytes([pick]) + text)
        put("stream_event", json.dumps({"data": value}, ensure_ascii=False).encode("utf-8"))
        put("envelope", encipher(text))
        put("socket_frame", b'42["message",' + json.dumps(json.dumps({"data": value}, ensure_ascii=False),
                                                         ensure_ascii=False).encode("utf-8") + b"]")
    for frame in [b'0{"sid":"a1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000}',
                  b"2", b"2probe", b'40{"sid":"b2"}', b"41", b'44{"message":"refused"}', b"1", b"6",
                  b'421["online",{"au":"x"}]', b'451-["seen",{"_placeholder":true,"num":0}]',
                  b'42["typing","\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"]', b'42["message",42]']:
        put("socket_frame", frame)
    for fields in [
        [(0, "m1"), (1, "text"), (2, "\u0633\u0644\u0627\u0645"), (3, None), (4, "op1"), (5, "1700000000"),
         (6, "v1"), (7, None)],
        [(i, f"value {i}") for i in range(16)],
        [(0, "q"), (1, "title"), (2, "body")],
        [(3, True), (4, False), (9, "")],
    ]:
        put("box_record", stored_record(fields))
    for text in ["php/op/list.php\nau\nabc\nwi\n12", "</script><script>alert(1)</script>", "a=b&c=d#e",
                 "\u0648\u06cc\u062c\u062a \u0641\u0631\u0648\u0634\u06af\u0627\u0647", "%20+%2B?x=/..",
                 "\u2028\"\\\n\t", ""]:
        put("addresses", text.encode("utf-8"))
    print(f"{len(values)} fixtures seeded")


if __name__ == "__main__":
    main()
