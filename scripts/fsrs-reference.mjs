// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the reference figures the parameter fit is held to: fsrs-rs's own fit (through its
// Node binding) of the first 80 % by time of each reference history, and its scores on the
// last 20 %. Run by scripts/fsrs-reference.sh, which installs the binding into a temporary
// folder; the test suite reads only what this writes.
//
//   node fsrs-reference.mjs BINDING_DIR SOURCE_DIR   (MNEMO_SHARED_DATA: the shared data folder)

import { createRequire } from 'node:module';
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import path from 'node:path';

const [bindingDir, sourceDir] = process.argv.slice(2);
const require = createRequire(path.join(bindingDir, 'package.json'));
const fsrs = require('@open-spaced-repetition/binding');

const DefaultParameters = [
    0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542];
const DayMs = 86400000;
const DayStartMs = 4 * 3600000;

// Days begin at 04:00 UTC, as the program's scoring counts them.
const studyDay = (ms) => Math.floor((ms - DayStartMs) / DayMs);

function readLog(file) {
    const lines = readFileSync(file, 'utf8').split('\n').slice(1);
    const reviews = [];
    for (const line of lines) {
        const fields = line.split(',');
        if (fields.length < 3)
            continue;
        const rating = Number(fields[1]);
        const time = Date.parse(fields[2].replace(/(\.\d{3})\d+/, '$1'));
        if (!(rating >= 1 && rating <= 4) || Number.isNaN(time))
            continue;
        reviews.push({ card: fields[0], rating, time, order: reviews.length });
    }
    return reviews;
}

// One item for every review that is not a card's first nor on the same day as the one
// before: the card's reviews up to it, each with the days since the one before.
function itemsOf(reviews, wanted) {
    const byCard = new Map();
    const inTime = [...reviews].sort((a, b) => a.time - b.time || a.order - b.order);
    const items = [];
    for (const review of inTime) {
        const history = byCard.get(review.card) ?? [];
        const deltaT = history.length === 0 ? 0 : studyDay(review.time) - history.at(-1).day;
        history.push({ rating: review.rating, deltaT: Math.max(0, deltaT), day: studyDay(review.time) });
        byCard.set(review.card, history);
        if (history.length > 1 && deltaT > 0 && wanted(review))
            items.push(new fsrs.FSRSBindingItem(
                history.map((r) => new fsrs.FSRSBindingReview(r.rating, r.deltaT))));
    }
    return items;
}

// mulberry32: a small generator whose sequence is the same on every machine.
function generator(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

// A learner whose memory follows FSRS-6 with parameters w, answering with two buttons as the
// program's learners do; a card is studied on its first day, again ten minutes later, then
// on the day the learner's own memory would fall to 90 %, often a little late.
function syntheticLog(w, seed, cards, days) {
    const random = generator(seed);
    const decay = -w[20];
    const factor = Math.pow(0.9, 1 / decay) - 1;
    const recall = (t, s) => Math.pow(1 + factor * t / s, decay);
    const clampD = (d) => Math.min(10, Math.max(1, d));
    const initD = (g) => w[4] - Math.exp(w[5] * (g - 1)) + 1;
    const nextD = (d, g) => clampD(w[7] * initD(4) + (1 - w[7]) * (d - w[6] * (g - 3) * (10 - d) / 9));
    const interval = (s) => Math.max(1, Math.round(s / factor * (Math.pow(0.9, 1 / decay) - 1)));
    const start = Date.UTC(2026, 0, 5, 9, 0, 0);
    const lines = [];
    const queue = [];
    for (let c = 0; c < cards; ++c)
        queue.push({ id: 1000 + c, due: Math.floor(c * days * 0.6 / cards), s: 0, d: 0, last: 0, n: 0 });
    for (let day = 0; day < days; ++day) {
        let minute = 0;
        for (const card of queue) {
            if (card.due !== day)
                continue;
            const at = (extra) => start + day * DayMs + (minute + extra) * 60000 + Math.floor(random() * 50000);
            let g;
            if (card.n === 0) {
                g = random() < 0.35 ? 1 : 3;
                card.s = w[g - 1];
                card.d = clampD(initD(g));
                lines.push([card.id, g, at(0)]);
                // The same-day step: remembered unless the first answer was a guess.
                const p = g === 1 ? 0.8 : 0.95;
                const g2 = random() < p ? 3 : 1;
                const sinc = Math.exp(w[17] * (g2 - 3 + w[18])) * Math.pow(card.s, -w[19]);
                card.s = Math.max(0.001, card.s * (g2 >= 3 ? Math.max(sinc, 1) : sinc));
                card.d = nextD(card.d, g2);
                lines.push([card.id, g2, at(10)]);
            } else {
                const t = day - card.last;
                const r = recall(t, card.s);
                g = random() < r ? 3 : 1;
                if (g === 1) {
                    const fail = w[11] * Math.pow(card.d, -w[12]) * (Math.pow(card.s + 1, w[13]) - 1) * Math.exp(w[14] * (1 - r));
                    card.s = Math.min(fail, card.s / Math.exp(w[17] * w[18]));
                } else {
                    card.s *= 1 + Math.exp(w[8]) * (11 - card.d) * Math.pow(card.s, -w[9]) * (Math.exp(w[10] * (1 - r)) - 1);
                }
                card.s = Math.min(36500, Math.max(0.001, card.s));
                card.d = nextD(card.d, g);
                lines.push([card.id, g, at(0)]);
            }
            card.n += 1;
            card.last = day;
            minute += 1;
            const late = random() < 0.4 ? 1 + random() * 1.5 : 1;
            card.due = day + Math.max(1, Math.round(interval(card.s) * late));
        }
    }
    return 'card_id,review_rating,review_time,review_duration\n' +
        lines.map(([id, g, t]) => `${id},${g},${new Date(t).toISOString()},0\n`).join('');
}

const round = (x) => Number(x.toFixed(6));

async function reference(name, logFile, logText) {
    const reviews = readLog(logFile);
    const inTime = [...reviews].sort((a, b) => a.time - b.time || a.order - b.order);
    const trainCount = Math.floor(inTime.length * 0.8);
    const cutoff = inTime[trainCount - 1];
    const isTraining = (r) => r.time < cutoff.time || (r.time === cutoff.time && r.order <= cutoff.order);
    const train = itemsOf(reviews, isTraining);
    const heldOut = itemsOf(reviews, (r) => !isTraining(r));
    const started = Date.now();
    const fitted = await fsrs.computeParameters(train, { enableShortTerm: true });
    const seconds = (Date.now() - started) / 1000;
    const score = (w) => new fsrs.FSRSBinding(w).evaluate(heldOut);
    const ofFit = score(fitted);
    const ofDefaults = score(DefaultParameters);
    console.log(`${name}: ${reviews.length} reviews, ${train.length} training items, ` +
        `${heldOut.length} held out; fit in ${seconds.toFixed(2)} s; held-out log loss ` +
        `${ofFit.logLoss.toFixed(4)} fitted, ${ofDefaults.logLoss.toFixed(4)} defaults`);
    return {
        name, log: logText, reviews: reviews.length, trainingReviews: trainCount,
        trainingItems: train.length, heldOutItems: heldOut.length,
        parameters: fitted.map((x) => Number(x.toFixed(6))),
        // fsrs-rs's own scores weigh the reviews by recency; rounded, as their last bits
        // vary from run to run.
        heldOutLogLoss: round(ofFit.logLoss), heldOutRmseBins: round(ofFit.rmseBins),
        defaultsHeldOutLogLoss: round(ofDefaults.logLoss),
        defaultsHeldOutRmseBins: round(ofDefaults.rmseBins),
    };
}

const learners = [
    // Forgets fast, and faster the longer the gap: small first stabilities, a steep curve.
    { name: 'forgetful', seed: 37, cards: 700, days: 200,
      w: [0.05, 0.5, 0.45, 3.0, 7.5, 0.6, 1.2, 0.02, 1.1, 0.25, 1.4, 1.8, 0.08, 0.35, 1.9,
          0.6, 1.9, 0.2, 0.3, 0.2, 0.55] },
    // Remembers long from the first day on, with a flat curve.
    { name: 'retentive', seed: 2027, cards: 700, days: 200,
      w: [1.5, 4.0, 9.0, 25.0, 4.5, 0.9, 2.0, 0.005, 2.4, 0.12, 1.0, 1.1, 0.05, 0.2, 1.2,
          0.6, 1.9, 0.7, 0.1, 0.05, 0.12] },
];

const outDir = path.join(sourceDir, 'tests', 'study', 'reference');
mkdirSync(outDir, { recursive: true });
const histories = [];
const sharedData = process.env.MNEMO_SHARED_DATA ?? path.join(sourceDir, '..', 'shared', 'data');
histories.push(await reference('public sample', path.join(sharedData, 'review-log-sample.csv'),
    'shared:review-log-sample.csv'));
for (const learner of learners) {
    const file = `synthetic-${learner.name}.csv`;
    writeFileSync(path.join(outDir, file), syntheticLog(learner.w, learner.seed, learner.cards, learner.days));
    histories.push(await reference(learner.name, path.join(outDir, file), file));
}
writeFileSync(path.join(outDir, 'fsrs-rs-figures.json'),
    JSON.stringify({ binding: '@open-spaced-repetition/binding@0.5.0', split: 0.8, histories }, null, 2) + '\n');
