// Waiting in tests: poll for a condition, with a bound that only a hang reaches, long enough for
// a cold start on a busy machine. No fixed pause decides a result.
import { setTimeout as sleep } from 'node:timers/promises';

export const DEADLINE_MS = 120_000;

// Resolves with what `check` returns (it may be async) once that is truthy; rejects after `ms`,
// naming `what` (a text, or a function that gives one, for what was last seen).
export async function until(what, check, ms = DEADLINE_MS) {
  const end = Date.now() + ms;
  for (;;) {
    const got = await check();
    if (got) return got;
    if (Date.now() > end) throw new Error(`timed out after ${ms / 1000} s waiting for ${typeof what === 'function' ? what() : what}`);
    await sleep(50);
  }
}
