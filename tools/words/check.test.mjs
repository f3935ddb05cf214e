// Breaks a copy of the word tables in one way at a time and expects the checker to say so.
// Needs the checker's packages: WORDCHECK_MODULES=DIR/node_modules node --test tools/words/
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const here = path.dirname(fileURLToPath(import.meta.url));
const tables = path.resolve(here, '../../resources/words');
const modules = process.env.WORDCHECK_MODULES;

const PARALLEL_RUNS = 4;

async function check(dir) {
  try {
    const { stdout } = await promisify(execFile)('node', [path.join(here, 'check.mjs'), '--modules', modules, '--words', dir]);
    return { ok: true, out: stdout };
  } catch (e) {
    return { ok: false, out: e.stdout };
  }
}

// Each case edits one file of a fresh copy; the checker must fail and print the expected line.
const cases = [
  ['wrong tone', 'card01.json', (t) => t.replace('"píng guǒ"', '"píng guò"'), /pinyin card01\/apple: .*ping2 guo3/],
  ['tone mark on the wrong vowel', 'card01.json', (t) => t.replace('"bō luó"', '"bō lúo"'), /card01\/pineapple: pinyin .* malformed/],
  ['a syllable short', 'card01.json', (t) => t.replace('"xiāng jiāo"', '"xiāng"'), /card01\/banana: pinyin .* 1 syllables/],
  ['wrong jyutping', 'card08.json', (t) => t.replace('"syu4 zai2"', '"syu4 zai6"'), /jyutping card08\/potato/],
  ['wrong traditional form', 'card01.json', (t) => t.replace('"tc": "蘋果"', '"tc": "苹果"'), /tc card01\/apple/],
  ['duplicate key', 'card02.json', (t) => t.replace('"key": "cat"', '"key": "dog"'), /card02\/dog: key "dog" appears twice/],
  ['reserved key', 'card02.json', (t) => t.replace('"key": "cat"', '"key": "bg_color"'), /key "bg_color"/],
  ['unknown Noto icon', 'card02.json', (t) => t.replace('"noto:cat"', '"noto:kitty"'), /no Noto icon "kitty"/],
  ['missing drawing', 'card11.json', (t) => t.replace('"draw:colour-red"', '"draw:colour-scarlet"'), /no drawing pictures\/colour-scarlet/],
  ['a number missing', 'card12.json', (t) => t.replace(/\n {4}\{"key": "twenty".*\n/, '\n').replace(/,\n {2}\]/, '\n  ]'), /card12: must hold exactly/],
  ['quiz on a look-and-listen category', 'categories.json', (t) => t.replace(/("id": 7,.*"quiz": )false/, '$1true'), /categories\/festivals: quiz must be false/],
  ['members out of order', 'card03.json', (t) => t.replace('{"key": "eye", "picture": "noto:eye"', '{"picture": "noto:eye", "key": "eye"'), /card03\/eye: members/],
  ['layout changed', 'card04.json', (t) => t.replace(/\n {4}\{/, '\n  {'), /card04: not in the canonical layout/],
];

test('the checker accepts the tables and reports each kind of fault', { skip: !modules && 'WORDCHECK_MODULES not set', concurrency: PARALLEL_RUNS }, async (t) => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'words-'));
  try {
    fs.cpSync(tables, path.join(scratch, 'clean'), { recursive: true });
    const clean = await check(path.join(scratch, 'clean'));
    assert.ok(clean.ok, clean.out);
    const tests = [];
    for (const [name, file, edit, expected] of cases) {
      tests.push(t.test(name, async () => {
        const dir = path.join(scratch, name.replace(/\W+/g, '-'));
        fs.cpSync(tables, dir, { recursive: true });
        const target = path.join(dir, file);
        const before = fs.readFileSync(target, 'utf8');
        const after = edit(before);
        assert.notEqual(after, before, 'the edit changed nothing');
        fs.writeFileSync(target, after);
        const result = await check(dir);
        assert.equal(result.ok, false);
        assert.match(result.out, expected);
      }));
    }
    await Promise.all(tests);
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
});
