// The solver of the exported puzzle: draws the grid and the clues from the page's puzzle data,
// takes the letters typed into the one input over the current square, checks and reveals
// against the scrambled answers (when the page holds them), and keeps what was typed, the time
// and the settings in the browser's storage.
(function () {
    'use strict';
    // The script's own work, from here to the ready mark, is what the benchmark sets apart
    // from the browser's.
    performance.mark('tessagram-start');

    var ALPHABET = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789';
    var SCRAMBLE_BASE = 0x2800;
    // A character that no key types: the input always holds it, so that Backspace on a phone's
    // keyboard deletes something and is seen as an input event.
    var FILLER = '\u200b';

    var byId = document.getElementById.bind(document);
    var dataText = byId('puzzle-data').textContent;
    var data = JSON.parse(dataText);
    var width = data.w;
    var height = data.h;
    var count = width * height;
    var storageKey = 'tessagram-' + data.key;

    // FNV-1a over the data's UTF-8 bytes, as the exporter computes it.
    function hash(text) {
        var bytes = new TextEncoder().encode(text);
        var h = 0x811c9dc5;
        for (var i = 0; i < bytes.length; i++) {
            h ^= bytes[i];
            h = Math.imul(h, 0x01000193) >>> 0;
        }
        return h >>> 0;
    }

    // The answers, when the page holds them: each stored letter moved back along the alphabet
    // by the generator's number. A page for a test holds none and checks nothing.
    var answers = null;
    if (byId('puzzle-answers')) {
        answers = [];
        var scrambled = JSON.parse(byId('puzzle-answers').textContent);
        var state = hash(dataText) || 0x9e3779b9;
        for (var i = 0, k = 0; i < count; i++) {
            if (data.squares.charAt(i) !== '.') {
                answers.push('');
                continue;
            }
            state = (state ^ (state << 13)) >>> 0;
            state = (state ^ (state >>> 17)) >>> 0;
            state = (state ^ (state << 5)) >>> 0;
            var moved = scrambled.charCodeAt(k++) - SCRAMBLE_BASE;
            answers.push(ALPHABET.charAt((moved - (state % 36) + 36) % 36));
        }
    }

    function isSquare(i) {
        return data.squares.charAt(i) === '.';
    }

    function capitalized(dir) {
        return dir === 'across' ? 'Across' : 'Down';
    }

    function other(dir) {
        return dir === 'across' ? 'down' : 'across';
    }

    function plural(n, one, many) {
        return n + ' ' + (n === 1 ? one : many);
    }

    // The words: across then down, each in number order; the order of Tab.
    var words = [];
    var wordsOf = [];  // per square: {across: word, down: word}
    for (i = 0; i < count; i++) wordsOf.push({ across: null, down: null });
    ['across', 'down'].forEach(function (dir) {
        data[dir].forEach(function (entry) {
            var word = {
                number: entry[0],
                direction: dir,
                squares: [],
                text: entry[3],
                clue: entry[3] + (data.lengths ? ' (' + entry[2] + ')' : ''),
                index: words.length,
                item: null
            };
            for (var j = 0; j < entry[2]; j++) {
                var square = entry[1] + j * (dir === 'across' ? 1 : width);
                word.squares.push(square);
                wordsOf[square][dir] = word;
            }
            words.push(word);
        });
    });

    // What is typed: a letter, a mark ('', 'wrong' or 'revealed') and whether it is pencilled,
    // for each square.
    var letters = [];
    var marks = [];
    var pencilled = [];
    for (i = 0; i < count; i++) {
        letters.push('');
        marks.push('');
        pencilled.push(false);
    }
    var settings = { autocheck: false, pencil: false };
    // The time taken, in seconds up to since, and whether it runs or waits for the page to show.
    var timer = { seconds: 0, since: 0, running: false, waiting: false, tick: 0 };

    function read(key) {
        try {
            return JSON.parse(window.localStorage.getItem(key) || 'null');
        } catch (e) {
            return null;
        }
    }

    function write(key, value) {
        try {
            if (value) {
                window.localStorage.setItem(key, JSON.stringify(value));
            } else {
                window.localStorage.removeItem(key);
            }
        } catch (e) {
            // A browser that keeps nothing for the page still lets the puzzle be solved.
        }
    }

    // What is kept, under the key of the answers and shape; a page written before kept it under
    // a key of its layout and clues, and it moves to the new key.
    function load() {
        var kept = read(storageKey);
        var earlier = !kept && data.earlier ? read(data.earlier) : null;
        if (earlier) kept = earlier;
        if (!kept || typeof kept.letters !== 'string' || typeof kept.marks !== 'string' ||
            kept.letters.length !== count || kept.marks.length !== count)
            return;
        var pencil = typeof kept.pencil === 'string' ? kept.pencil : '';
        for (var i = 0; i < count; i++) {
            if (!isSquare(i)) continue;
            var letter = kept.letters.charAt(i);
            if (ALPHABET.indexOf(letter) >= 0) letters[i] = letter;
            var mark = kept.marks.charAt(i);
            marks[i] = mark === 'r' ? 'revealed' : mark === 'w' && letters[i] ? 'wrong' : '';
            pencilled[i] = !!letters[i] && pencil.charAt(i) === 'p';
        }
        if (typeof kept.time === 'number' && kept.time > 0) timer.seconds = kept.time;
        settings.autocheck = kept.autocheck === true && !!answers;
        if (earlier) {
            save();
            write(data.earlier, null);
        }
    }

    function elapsed() {
        return timer.seconds + (timer.running ? (performance.now() - timer.since) / 1000 : 0);
    }

    function save() {
        var kept = { letters: '', marks: '', pencil: '', time: Math.floor(elapsed()) };
        var any = kept.time > 0 || settings.autocheck;
        for (var i = 0; i < count; i++) {
            kept.letters += letters[i] || ' ';
            kept.marks += marks[i] === 'revealed' ? 'r' : marks[i] === 'wrong' ? 'w' : ' ';
            kept.pencil += pencilled[i] ? 'p' : ' ';
            if (letters[i] || marks[i]) any = true;
        }
        kept.autocheck = settings.autocheck;
        write(storageKey, any ? kept : null);
    }

    var grid = byId('grid');
    var gridBox = byId('grid-box');
    var entry = byId('entry');
    var currentClue = byId('current-clue');
    var status = byId('status');
    var announcer = byId('announce');
    var undoButton = byId('undo');
    var cells = [];

    // What a screen reader says of a square: its words, the first in the given direction, with
    // the letter's place in each, its row and column, and its letter.
    function describe(i, first) {
        var parts = [];
        [first, other(first)].forEach(function (dir) {
            var word = wordsOf[i][dir];
            if (word) {
                parts.push(word.number + ' ' + capitalized(dir) + ', letter ' +
                           (word.squares.indexOf(i) + 1) + ' of ' + word.squares.length);
            }
        });
        parts.push('row ' + (Math.floor(i / width) + 1) + ', column ' + (i % width + 1));
        var shown = letters[i] || 'empty';
        if (pencilled[i]) shown += ', pencilled';
        if (marks[i]) shown += ', ' + marks[i];
        parts.push(shown);
        return parts.join('; ');
    }

    function drawSquare(i) {
        var cell = cells[i];
        cell.letter.textContent = letters[i];
        cell.element.classList.toggle('wrong', marks[i] === 'wrong');
        cell.element.classList.toggle('revealed', marks[i] === 'revealed');
        cell.element.classList.toggle('pencil', pencilled[i]);
        cell.element.setAttribute('aria-label', describe(i, 'across'));
    }

    function drawGrid() {
        var board = byId('board');
        board.style.setProperty('--columns', String(width));
        board.style.setProperty('--rows', String(height));
        grid.setAttribute('aria-label', 'Puzzle grid, ' + height + ' rows by ' + width +
                                            ' columns');
        grid.setAttribute('aria-rowcount', String(height));
        grid.setAttribute('aria-colcount', String(width));
        var numbers = {};
        words.forEach(function (word) {
            numbers[word.squares[0]] = word.number;
        });
        var fragment = document.createDocumentFragment();
        for (var row = 0; row < height; row++) {
            var rowElement = document.createElement('div');
            rowElement.className = 'row';
            rowElement.setAttribute('role', 'row');
            for (var column = 0; column < width; column++) {
                var i = row * width + column;
                var element = document.createElement('div');
                element.setAttribute('role', 'gridcell');
                element.dataset.square = String(i);
                var cell = { element: element, letter: null };
                if (isSquare(i)) {
                    element.className = 'cell';
                    if (numbers[i]) {
                        var number = document.createElement('span');
                        number.className = 'num';
                        number.setAttribute('aria-hidden', 'true');
                        number.textContent = numbers[i];
                        element.appendChild(number);
                    }
                    cell.letter = document.createElement('span');
                    cell.letter.className = 'letter';
                    cell.letter.setAttribute('aria-hidden', 'true');
                    element.appendChild(cell.letter);
                } else {
                    element.className = 'cell block';
                    element.setAttribute('aria-label', 'black square; row ' + (row + 1) +
                                                           ', column ' + (column + 1));
                }
                cells.push(cell);
                rowElement.appendChild(element);
            }
            fragment.appendChild(rowElement);
        }
        grid.appendChild(fragment);
        for (i = 0; i < count; i++) {
            if (isSquare(i)) drawSquare(i);
        }
    }

    // The clue lists: one stop of Tab each; the arrows move within a list and Enter takes a
    // clue's word.
    function drawClues() {
        words.forEach(function (word) {
            var item = document.createElement('li');
            item.dataset.word = String(word.index);
            item.setAttribute('role', 'option');
            item.setAttribute('aria-selected', 'false');
            item.tabIndex = -1;
            var number = document.createElement('span');
            number.className = 'n';
            number.textContent = word.number;
            var text = document.createElement('span');
            text.className = 't';
            text.textContent = word.clue;
            item.appendChild(number);
            item.appendChild(text);
            item.setAttribute('aria-label', word.number + ' ' + capitalized(word.direction) +
                                                ': ' + word.clue);
            byId(word.direction).appendChild(item);
            word.item = item;
        });
        ['across', 'down'].forEach(function (dir) {
            var first = byId(dir).firstElementChild;
            if (first) first.tabIndex = 0;
        });
    }

    // The selection: the current square and the direction of its word.
    var current = -1;
    var direction = 'across';
    var shownWord = null;
    var shownCrossing = null;
    var announced = null;
    // After the last letter of a word, where the cursor went from and to: Backspace on the
    // next word's empty square goes back there.
    var advanced = null;
    // A composition under way: the state it started from, which each of its updates types over.
    var composing = null;

    function wordAt(i, dir) {
        return i >= 0 ? wordsOf[i][dir] : null;
    }

    // The word's clue with its direction and length, said once when the word is entered.
    function announceWord() {
        if (!shownWord || shownWord === announced || composing ||
            document.activeElement !== entry)
            return;
        announced = shownWord;
        announcer.textContent = shownWord.number + ' ' + capitalized(shownWord.direction) + ', ' +
                                plural(shownWord.squares.length, 'letter', 'letters') + ': ' +
                                shownWord.text;
    }

    function setRoving(item) {
        var list = item.parentNode;
        var was = list.querySelector('[tabindex="0"]');
        if (was && was !== item) was.tabIndex = -1;
        item.tabIndex = 0;
    }

    function select(i, dir) {
        if (!wordAt(i, dir)) dir = other(dir);
        if (!wordAt(i, dir)) return;
        advanced = null;
        if (current >= 0) cells[current].element.classList.remove('current');
        var word = wordAt(i, dir);
        if (shownWord !== word) {
            if (shownWord) {
                shownWord.squares.forEach(function (s) {
                    cells[s].element.classList.remove('word');
                });
                shownWord.item.classList.remove('active');
                shownWord.item.setAttribute('aria-selected', 'false');
            }
            word.squares.forEach(function (s) {
                cells[s].element.classList.add('word');
            });
            word.item.classList.add('active');
            word.item.setAttribute('aria-selected', 'true');
            setRoving(word.item);
            currentClue.textContent = word.number + ' ' + capitalized(dir) + ': ' + word.clue;
        }
        if (shownCrossing) shownCrossing.item.classList.remove('crossing');
        current = i;
        direction = dir;
        cells[i].element.classList.add('current');
        shownWord = word;
        shownCrossing = wordAt(i, other(dir));
        if (shownCrossing) shownCrossing.item.classList.add('crossing');
        entry.style.left = (i % width) / width * 100 + '%';
        entry.style.top = Math.floor(i / width) / height * 100 + '%';
        entry.style.width = 100 / width + '%';
        entry.style.height = 100 / height + '%';
        entry.setAttribute('aria-label', describe(i, dir));
        announceWord();
        if (document.activeElement === entry) keepInView();
    }

    var reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

    // The current square in view: the grid's box scrolls to it, and the page only as far as
    // the box itself needs, below the clue that stays above it; smoothly, unless the solver
    // asks for less motion.
    function keepInView() {
        if (current < 0) return;
        var cell = cells[current].element;
        var margin = cell.offsetWidth / 2;
        var left = gridBox.scrollLeft;
        var top = gridBox.scrollTop;
        var x = cell.offsetLeft;
        var y = cell.offsetTop;
        if (x - margin < left) left = x - margin;
        else if (x + cell.offsetWidth + margin > left + gridBox.clientWidth)
            left = x + cell.offsetWidth + margin - gridBox.clientWidth;
        if (y - margin < top) top = y - margin;
        else if (y + cell.offsetHeight + margin > top + gridBox.clientHeight)
            top = y + cell.offsetHeight + margin - gridBox.clientHeight;
        left = Math.max(0, left);
        top = Math.max(0, top);
        var behavior = reducedMotion.matches ? 'instant' : 'smooth';
        if (left !== gridBox.scrollLeft || top !== gridBox.scrollTop)
            gridBox.scrollTo({ left: left, top: top, behavior: behavior });
        var box = gridBox.getBoundingClientRect();
        var bar = currentClue.getBoundingClientRect();
        var cellTop = box.top + gridBox.clientTop + y - top;
        var cellBottom = cellTop + cell.offsetHeight;
        var viewTop = Math.max(bar.bottom, bar.height) + margin;
        var viewBottom = (window.visualViewport ? window.visualViewport.height
                                                : window.innerHeight) - margin;
        if (cellTop >= viewTop && cellBottom <= viewBottom) return;
        // The page scrolls as the square needs: the grid's box up to the clue, so that as much
        // of the grid shows as can, or less when the square would then be below the view.
        var by = Math.min(box.top - bar.height - margin, cellTop - viewTop);
        if (cellBottom - by > viewBottom) by = cellBottom - viewBottom;
        window.scrollBy({ top: by, behavior: behavior });
    }

    function hasBlank(word) {
        return word.squares.some(function (s) {
            return !letters[s];
        });
    }

    function firstOpenSquare(word) {
        for (var j = 0; j < word.squares.length; j++) {
            if (!letters[word.squares[j]]) return word.squares[j];
        }
        return word.squares[0];
    }

    function selectWord(word) {
        select(firstOpenSquare(word), word.direction);
    }

    function focusEntry() {
        if (document.activeElement !== entry) entry.focus({ preventScroll: true });
    }

    function isSolved() {
        if (!answers) return false;
        for (var i = 0; i < count; i++) {
            if (isSquare(i) && letters[i] !== answers[i]) return false;
        }
        return true;
    }

    function isFull() {
        for (var i = 0; i < count; i++) {
            if (isSquare(i) && !letters[i]) return false;
        }
        return true;
    }

    // The status line: the result of the last action, which goes when letters change, or the
    // puzzle's end, which stays while it holds.
    function say(text, kind) {
        status.textContent = text;
        status.className = text ? kind || 'result' : '';
    }

    function showTime() {
        var s = Math.floor(elapsed());
        var h = Math.floor(s / 3600);
        var m = Math.floor(s / 60) % 60;
        var text = (h ? h + ':' + (m < 10 ? '0' : '') : '') + m + ':' +
                   (s % 60 < 10 ? '0' : '') + s % 60;
        var shown = byId('timer');
        if (shown.textContent !== text) shown.textContent = text;
    }

    function runTimer() {
        if (timer.running || document.hidden) return;
        timer.running = true;
        timer.since = performance.now();
        timer.tick = window.setInterval(showTime, 1000);
        document.querySelector('[data-action="pause"]').textContent = 'Pause';
    }

    function stopTimer() {
        if (!timer.running) return;
        timer.seconds = elapsed();
        timer.running = false;
        window.clearInterval(timer.tick);
        showTime();
    }

    // The puzzle's end: solved when the page holds the answers, every square filled when not.
    // The timer stops there.
    function showEnd() {
        if (isSolved()) {
            var revealed = marks.filter(function (m) {
                return m === 'revealed';
            }).length;
            say(revealed ? 'Solved, with ' + plural(revealed, 'square', 'squares') + ' revealed.'
                         : 'Solved! Every square is right.',
                'solved');
        } else if (!answers && isFull()) {
            say('Every square is filled.', 'solved');
        } else {
            if (status.className === 'solved') say('');
            return;
        }
        stopTimer();
    }

    var undoState = null;

    function dropUndo() {
        undoState = null;
        undoButton.hidden = true;
    }

    // After any change of letters: the squares' look, what is kept, and the status.
    function changed(squares) {
        squares.forEach(drawSquare);
        if (current >= 0) entry.setAttribute('aria-label', describe(current, direction));
        save();
        showEnd();
    }

    // A letter into the current square, then on: to the word's next empty square, or after the
    // word's last one to the next word that has one.
    function put(letter, touched) {
        var word = shownWord;
        var at = word.squares.indexOf(current);
        var wasFull = !hasBlank(word);
        var from = current;
        if (marks[current] !== 'revealed') {
            letters[current] = letter;
            pencilled[current] = settings.pencil;
            marks[current] = settings.autocheck && letter !== answers[current] ? 'wrong' : '';
            touched.push(current);
        }
        var after = word.squares.slice(at + 1);
        if (wasFull) {
            if (after.length) {
                select(after[0], direction);
                return;
            }
        } else {
            var open = after.concat(word.squares.slice(0, at)).filter(function (s) {
                return !letters[s];
            });
            if (open.length) {
                select(open[0], direction);
                return;
            }
        }
        for (var k = 1; k < words.length; k++) {
            var next = words[(word.index + k) % words.length];
            if (hasBlank(next)) {
                selectWord(next);
                advanced = { from: from, direction: word.direction, to: current };
                return;
            }
        }
    }

    function typed(text) {
        var touched = [];
        var clean = text.toUpperCase().replace(/[^A-Z0-9]/g, '');
        for (var j = 0; j < clean.length; j++) put(clean.charAt(j), touched);
        if (touched.length) {
            letterChanged();
            runTimer();
        }
        return touched;
    }

    // Clears a square's letter unless it was revealed; true when it held one to clear.
    function clearSquare(s) {
        if (!letters[s] || marks[s] === 'revealed') return false;
        letters[s] = '';
        marks[s] = '';
        pencilled[s] = false;
        letterChanged();
        changed([s]);
        return true;
    }

    // A letter typed or cleared: the result of the last action no longer holds, nor can it be
    // undone.
    function letterChanged() {
        dropUndo();
        if (status.className === 'result') say('');
    }

    // Backspace clears a filled square and stays; on an empty square it moves back and clears
    // that one: within the word, back to where the last word was left, or to the end of the
    // word before.
    function backspace() {
        if (clearSquare(current)) return;
        var word = shownWord;
        var at = word.squares.indexOf(current);
        var back = advanced && advanced.to === current ? advanced : null;
        if (back) {
            select(back.from, back.direction);
        } else if (at > 0) {
            select(word.squares[at - 1], direction);
        } else if (word.index > 0) {
            var before = words[word.index - 1];
            select(before.squares[before.squares.length - 1], before.direction);
        } else {
            return;
        }
        clearSquare(current);
    }

    function move(rows, columns) {
        var row = Math.floor(current / width);
        var column = current % width;
        for (;;) {
            row += rows;
            column += columns;
            if (row < 0 || row >= height || column < 0 || column >= width) return;
            var i = row * width + column;
            if (isSquare(i)) {
                select(i, columns !== 0 ? 'across' : 'down');
                return;
            }
        }
    }

    // Tab and Shift+Tab: the next or previous word; false past the first or last, where the
    // focus leaves the grid.
    function nextWord(step) {
        var at = shownWord.index + step;
        if (at < 0 || at >= words.length) return false;
        selectWord(words[at]);
        return true;
    }

    function leaveGrid() {
        byId('controls').querySelector('button').focus();
    }

    entry.addEventListener('keydown', function (event) {
        if (event.ctrlKey || event.metaKey || event.altKey || event.isComposing ||
            event.keyCode === 229)
            return;
        var handled = true;
        switch (event.key) {
            case 'ArrowLeft': move(0, -1); break;
            case 'ArrowRight': move(0, 1); break;
            case 'ArrowUp': move(-1, 0); break;
            case 'ArrowDown': move(1, 0); break;
            case 'Backspace': backspace(); break;
            case 'Delete': clearSquare(current); break;
            case ' ': select(current, other(direction)); break;
            // A phone keyboard's Enter key is labelled "next": the next word, round to the first.
            case 'Enter': selectWord(words[(shownWord.index + 1) % words.length]); break;
            case 'Home': select(shownWord.squares[0], direction); break;
            case 'End': select(shownWord.squares[shownWord.squares.length - 1], direction); break;
            case 'Tab': handled = nextWord(event.shiftKey ? -1 : 1); break;
            case 'Escape': leaveGrid(); break;
            default: handled = false;
        }
        if (handled) event.preventDefault();
    });

    function resetEntry() {
        entry.value = FILLER;
        entry.setSelectionRange(1, 1);
    }

    // A keyboard that composes (as a phone's does) sends the word so far with each update:
    // each update is typed again over the state the composition started from, so that every
    // letter takes one square whatever the keyboard sends.
    function startComposing() {
        composing = { square: current, direction: direction, letters: letters.slice(),
                      marks: marks.slice(), pencilled: pencilled.slice(), touched: [] };
    }

    function compose(text) {
        var c = composing;
        var redraw = c.touched;
        redraw.forEach(function (s) {
            letters[s] = c.letters[s];
            marks[s] = c.marks[s];
            pencilled[s] = c.pencilled[s];
        });
        select(c.square, c.direction);
        c.touched = typed(text);
        changed(redraw.concat(c.touched));
    }

    entry.addEventListener('compositionstart', startComposing);
    entry.addEventListener('compositionend', function (event) {
        if (!composing) startComposing();
        compose(event.data || '');
        composing = null;
        resetEntry();
        announceWord();
    });

    // Letters come from the input's text, whatever keys made it: a phone's keyboard sends key
    // events without a usable key.
    entry.addEventListener('input', function (event) {
        var type = event.inputType || '';
        if (event.isComposing || type === 'insertCompositionText') {
            if (!composing) startComposing();
            compose(event.data || '');
            return;
        }
        if (type === 'deleteContentForward') {
            clearSquare(current);
        } else if (type.indexOf('delete') === 0) {
            backspace();
        } else {
            changed(typed(entry.value));
        }
        resetEntry();
    });
    entry.addEventListener('focus', function () {
        resetEntry();
        if (current < 0) selectWord(words[0]);
        announced = null;
        announceWord();
        keepInView();
    });

    grid.addEventListener('mousedown', function (event) {
        // The input keeps the focus, and a phone its keyboard.
        if (document.activeElement === entry) event.preventDefault();
    });
    grid.addEventListener('click', function (event) {
        var element = event.target.closest('.cell');
        if (!element || element.classList.contains('block')) return;
        var i = Number(element.dataset.square);
        // A click on the current square turns the word; the first click only takes the grid.
        if (i === current && document.activeElement === entry) {
            select(i, other(direction));
        } else {
            select(i, direction);
        }
        focusEntry();
    });

    function takeClue(item) {
        selectWord(words[Number(item.dataset.word)]);
        focusEntry();
        keepInView();
    }

    var clues = byId('clues');
    clues.addEventListener('click', function (event) {
        var item = event.target.closest('li[data-word]');
        if (item) takeClue(item);
    });
    clues.addEventListener('keydown', function (event) {
        var item = event.target.closest('li[data-word]');
        if (!item) return;
        var to = null;
        switch (event.key) {
            case 'ArrowDown': to = item.nextElementSibling; break;
            case 'ArrowUp': to = item.previousElementSibling; break;
            case 'Home': to = item.parentNode.firstElementChild; break;
            case 'End': to = item.parentNode.lastElementChild; break;
            case 'Enter':
            case ' ':
                takeClue(item);
                event.preventDefault();
                return;
            default: return;
        }
        event.preventDefault();
        if (to) {
            setRoving(to);
            to.focus();
        }
    });

    function squaresOf(scope) {
        if (scope === 'letter') return [current];
        if (scope === 'word') return shownWord.squares.slice();
        var all = [];
        for (var i = 0; i < count; i++) {
            if (isSquare(i)) all.push(i);
        }
        return all;
    }

    function isWrong(s) {
        return !!letters[s] && letters[s] !== answers[s];
    }

    // Checks mark the wrong letters; reveals and clears can be undone once.
    function check(squares, scope) {
        var wrong = 0;
        squares.forEach(function (s) {
            if (isWrong(s)) {
                marks[s] = 'wrong';
                wrong++;
            }
        });
        dropUndo();
        changed(squares);
        if (isSolved()) return;
        if (scope === 'letter') {
            say(!letters[current] ? 'The square is empty.'
                : wrong ? 'The letter is wrong, marked.' : 'The letter is right.');
        } else {
            say(wrong ? plural(wrong, 'wrong letter', 'wrong letters') + ' in the ' + scope +
                            ', marked.'
                      : 'No wrong letters in the ' + scope + '.');
        }
    }

    function undoable(run) {
        undoState = { letters: letters.slice(), marks: marks.slice(),
                      pencilled: pencilled.slice() };
        var message = run();
        undoButton.hidden = false;
        if (status.className !== 'solved') say(message);
    }

    function reveal(squares, scope) {
        undoable(function () {
            var shown = squares.filter(function (s) {
                return letters[s] !== answers[s] || marks[s] === 'wrong';
            });
            shown.forEach(function (s) {
                letters[s] = answers[s];
                marks[s] = 'revealed';
                pencilled[s] = false;
            });
            changed(squares);
            if (!shown.length) return 'Nothing to reveal: the ' + scope + ' is right.';
            return scope === 'letter' ? 'Revealed the letter.'
                   : 'Revealed ' + plural(shown.length, 'letter', 'letters') + ' of the ' +
                     scope + '.';
        });
    }

    function clear(squares, scope) {
        undoable(function () {
            squares.forEach(function (s) {
                letters[s] = '';
                marks[s] = '';
                pencilled[s] = false;
            });
            changed(squares);
            return 'Cleared the ' + scope + '.';
        });
    }

    function clearWrong() {
        undoable(function () {
            var wrong = squaresOf('puzzle').filter(function (s) {
                return isWrong(s) && marks[s] !== 'revealed';
            });
            wrong.forEach(function (s) {
                letters[s] = '';
                marks[s] = '';
                pencilled[s] = false;
            });
            changed(wrong);
            return wrong.length ? 'Cleared ' + plural(wrong.length, 'wrong letter', 'wrong letters') + '.'
                                : 'No wrong letters to clear.';
        });
    }

    function undo() {
        if (!undoState) return;
        letters = undoState.letters;
        marks = undoState.marks;
        pencilled = undoState.pencilled;
        dropUndo();
        say('');
        changed(squaresOf('puzzle'));
        if (status.className !== 'solved') say('Undone.');
        focusEntry();
    }

    // Reveal Puzzle and Clear Puzzle ask first, in the page.
    var dialog = byId('confirm');
    var confirmed = null;

    function ask(question, yes, run) {
        byId('confirm-question').textContent = question;
        byId('confirm-yes').textContent = yes;
        confirmed = run;
        dialog.showModal();
        byId('confirm-no').focus();
    }

    byId('confirm-yes').addEventListener('click', function () {
        dialog.close();
        var run = confirmed;
        confirmed = null;
        if (run) run();
    });
    byId('confirm-no').addEventListener('click', function () {
        dialog.close();
    });

    // Printing shows the blank squares, the solver's letters or the answers, as chosen; the
    // browser's own Print gives the blank puzzle.
    function printAs(what) {
        document.body.dataset.print = what;
        byId('print-note').textContent = what === 'answers' ? 'Answers' : '';
        if (what === 'answers') {
            for (var i = 0; i < count; i++) {
                if (!isSquare(i)) continue;
                var key = document.createElement('span');
                key.className = 'key';
                key.textContent = answers[i];
                cells[i].element.appendChild(key);
            }
        }
        window.print();
    }

    window.addEventListener('afterprint', function () {
        delete document.body.dataset.print;
        byId('print-note').textContent = '';
        Array.prototype.forEach.call(grid.querySelectorAll('.key'), function (key) {
            key.remove();
        });
    });

    // Pencil and Autocheck change how letters go in: the typing goes on in the grid.
    function toggle(name, button) {
        settings[name] = !settings[name];
        button.setAttribute('aria-pressed', String(settings[name]));
        if (name === 'autocheck') {
            if (settings.autocheck) check(squaresOf('puzzle'), 'puzzle');
            else save();
        }
        focusEntry();
    }

    function pause(button) {
        if (timer.running) {
            stopTimer();
            button.textContent = 'Resume';
            save();
        } else if (elapsed() > 0 && status.className !== 'solved') {
            runTimer();
        }
    }

    document.addEventListener('visibilitychange', function () {
        if (document.hidden) {
            if (!timer.running) return;
            timer.waiting = true;
            stopTimer();
            save();
        } else if (timer.waiting) {
            timer.waiting = false;
            runTimer();
        }
    });

    var actions = {
        'check-letter': function () { check(squaresOf('letter'), 'letter'); },
        'check-word': function () { check(squaresOf('word'), 'word'); },
        'check-puzzle': function () { check(squaresOf('puzzle'), 'puzzle'); },
        'reveal-letter': function () { reveal(squaresOf('letter'), 'letter'); },
        'reveal-word': function () { reveal(squaresOf('word'), 'word'); },
        'reveal-puzzle': function () {
            ask('Reveal every answer of the puzzle?', 'Reveal puzzle', function () {
                reveal(squaresOf('puzzle'), 'puzzle');
            });
        },
        'clear-word': function () { clear(squaresOf('word'), 'word'); },
        'clear-wrong': clearWrong,
        'clear-puzzle': function () {
            ask('Clear every letter of the puzzle?', 'Clear puzzle', function () {
                clear(squaresOf('puzzle'), 'puzzle');
            });
        },
        'print-blank': function () { printAs('blank'); },
        'print-letters': function () { printAs('letters'); },
        'print-answers': function () { printAs('answers'); },
        'undo': undo
    };

    document.addEventListener('click', function (event) {
        var button = event.target.closest('button[data-action]');
        if (!button) return;
        var action = button.dataset.action;
        if (action === 'pencil' || action === 'autocheck') {
            toggle(action, button);
        } else if (action === 'pause') {
            pause(button);
        } else {
            actions[action]();
        }
    });

    load();
    drawGrid();
    drawClues();
    if (settings.autocheck) {
        document.querySelector('[data-action="autocheck"]').setAttribute('aria-pressed', 'true');
    }
    selectWord(words[0]);
    showTime();
    showEnd();
    performance.mark('tessagram-ready');
})();
