// The solver of the exported puzzle: draws the grid and the clues from the page's puzzle data,
// takes the letters typed into the one input over the current square, checks and reveals
// against the scrambled answers, and keeps what was typed in the browser's storage.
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

    var dataText = document.getElementById('puzzle-data').textContent;
    var data = JSON.parse(dataText);
    var width = data.w;
    var height = data.h;
    var count = width * height;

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
    var key = hash(dataText);
    var storageKey = 'tessagram-' + ('0000000' + key.toString(16)).slice(-8) + '-' + count;

    // The answers: each stored letter moved back along the alphabet by the generator's number.
    var answers = [];
    (function () {
        var scrambled = JSON.parse(document.getElementById('puzzle-answers').textContent);
        var state = key === 0 ? 0x9e3779b9 : key;
        var k = 0;
        for (var i = 0; i < count; i++) {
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
    })();

    function isSquare(i) {
        return data.squares.charAt(i) === '.';
    }

    // The words: across then down, each in number order; the order of Tab.
    var words = [];
    var wordsOf = [];  // per square: {across: word, down: word}
    for (var i = 0; i < count; i++) wordsOf.push({ across: null, down: null });
    ['across', 'down'].forEach(function (direction) {
        data[direction].forEach(function (entry) {
            var step = direction === 'across' ? 1 : width;
            var word = {
                number: entry[0],
                direction: direction,
                squares: [],
                clue: entry[3],
                index: words.length,
                item: null
            };
            for (var j = 0; j < entry[2]; j++) {
                var square = entry[1] + j * step;
                word.squares.push(square);
                wordsOf[square][direction] = word;
            }
            words.push(word);
        });
    });

    var letters = [];
    var marks = [];  // '', 'wrong' or 'revealed'
    for (i = 0; i < count; i++) {
        letters.push('');
        marks.push('');
    }

    function load() {
        var kept;
        try {
            kept = JSON.parse(window.localStorage.getItem(storageKey) || 'null');
        } catch (e) {
            return;
        }
        if (!kept || typeof kept.letters !== 'string' || typeof kept.marks !== 'string' ||
            kept.letters.length !== count || kept.marks.length !== count)
            return;
        for (var i = 0; i < count; i++) {
            if (!isSquare(i)) continue;
            var letter = kept.letters.charAt(i);
            if (ALPHABET.indexOf(letter) >= 0) letters[i] = letter;
            var mark = kept.marks.charAt(i);
            marks[i] = mark === 'r' ? 'revealed' : mark === 'w' && letters[i] ? 'wrong' : '';
        }
    }

    function save() {
        var kept = '';
        var shown = '';
        var any = false;
        for (var i = 0; i < count; i++) {
            kept += letters[i] || ' ';
            shown += marks[i] === 'revealed' ? 'r' : marks[i] === 'wrong' ? 'w' : ' ';
            if (letters[i] || marks[i]) any = true;
        }
        try {
            if (any) {
                window.localStorage.setItem(storageKey,
                                            JSON.stringify({ letters: kept, marks: shown }));
            } else {
                window.localStorage.removeItem(storageKey);
            }
        } catch (e) {
            // A browser that keeps nothing for the page still lets the puzzle be solved.
        }
    }

    var grid = document.getElementById('grid');
    var gridBox = document.getElementById('grid-box');
    var entry = document.getElementById('entry');
    var currentClue = document.getElementById('current-clue');
    var status = document.getElementById('status');
    var cells = [];

    function capitalized(direction) {
        return direction === 'across' ? 'Across' : 'Down';
    }

    // What a screen reader says of a square: its words with the letter's place in each, its
    // row and column, and its letter.
    function describe(i) {
        var parts = [];
        ['across', 'down'].forEach(function (direction) {
            var word = wordsOf[i][direction];
            if (word) {
                parts.push(word.number + ' ' + capitalized(direction) + ', letter ' +
                           (word.squares.indexOf(i) + 1) + ' of ' + word.squares.length);
            }
        });
        parts.push('row ' + (Math.floor(i / width) + 1) + ', column ' + (i % width + 1));
        var state = letters[i] || 'empty';
        if (marks[i] === 'wrong') state += ', wrong';
        if (marks[i] === 'revealed') state += ', revealed';
        parts.push(state);
        return parts.join('; ');
    }

    function drawSquare(i) {
        var cell = cells[i];
        cell.letter.textContent = letters[i];
        cell.element.classList.toggle('wrong', marks[i] === 'wrong');
        cell.element.classList.toggle('revealed', marks[i] === 'revealed');
        cell.element.setAttribute('aria-label', describe(i));
    }

    function drawGrid() {
        grid.style.setProperty('--columns', String(width));
        document.getElementById('board').style.setProperty('--columns', String(width));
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

    function drawClues() {
        words.forEach(function (word) {
            var item = document.createElement('li');
            item.dataset.word = String(word.index);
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
            document.getElementById(word.direction).appendChild(item);
            word.item = item;
        });
    }

    // The selection: the current square and the direction of its word.
    var current = -1;
    var direction = 'across';
    var shownWord = null;
    var shownCrossing = null;

    function wordAt(i, dir) {
        return i >= 0 ? wordsOf[i][dir] : null;
    }

    function other(dir) {
        return dir === 'across' ? 'down' : 'across';
    }

    function select(i, dir) {
        if (!wordAt(i, dir)) dir = other(dir);
        if (!wordAt(i, dir)) return;
        if (current >= 0) cells[current].element.classList.remove('current');
        if (shownWord) {
            shownWord.squares.forEach(function (s) {
                cells[s].element.classList.remove('word');
            });
            shownWord.item.classList.remove('active');
        }
        if (shownCrossing) shownCrossing.item.classList.remove('crossing');
        current = i;
        direction = dir;
        var word = wordAt(i, dir);
        word.squares.forEach(function (s) {
            cells[s].element.classList.add('word');
        });
        word.item.classList.add('active');
        cells[i].element.classList.add('current');
        shownWord = word;
        shownCrossing = wordAt(i, other(dir));
        if (shownCrossing) shownCrossing.item.classList.add('crossing');
        currentClue.textContent = word.number + ' ' + capitalized(dir) + ': ' + word.clue;
        entry.style.left = (i % width) / width * 100 + '%';
        entry.style.top = Math.floor(i / width) / height * 100 + '%';
        entry.style.width = 100 / width + '%';
        entry.style.height = 100 / height + '%';
        entry.setAttribute('aria-label', describe(i));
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
        for (var i = 0; i < count; i++) {
            if (isSquare(i) && letters[i] !== answers[i]) return false;
        }
        return true;
    }

    function say(text, solved) {
        status.textContent = text;
        status.classList.toggle('solved', !!solved);
    }

    // After any change of letters: the square's look, what is kept, and the solved message.
    function changed(squares) {
        squares.forEach(drawSquare);
        if (current >= 0) entry.setAttribute('aria-label', describe(current));
        save();
        if (isSolved()) {
            say('Solved! Every square is right.', true);
        } else if (status.classList.contains('solved')) {
            say('');
        }
    }

    function put(letter) {
        var word = wordAt(current, direction);
        if (marks[current] !== 'revealed') {
            letters[current] = letter;
            marks[current] = '';
            changed([current]);
        }
        var at = word.squares.indexOf(current);
        if (at + 1 < word.squares.length) select(word.squares[at + 1], direction);
    }

    // Clears a square's letter unless it was revealed; true when it held one to clear.
    function clearSquare(s) {
        if (!letters[s] || marks[s] === 'revealed') return false;
        letters[s] = '';
        marks[s] = '';
        changed([s]);
        return true;
    }

    // Backspace clears the square and moves back; on an empty square it moves back and clears.
    function backspace() {
        var word = wordAt(current, direction);
        var at = word.squares.indexOf(current);
        var previous = at > 0 ? word.squares[at - 1] : -1;
        if (clearSquare(current)) {
            if (previous >= 0) select(previous, direction);
        } else if (previous >= 0) {
            select(previous, direction);
            clearSquare(previous);
        }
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
        document.querySelector('#controls button').focus();
    }

    entry.addEventListener('keydown', function (event) {
        if (event.ctrlKey || event.metaKey || event.altKey || event.isComposing) return;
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

    // Letters come from the input's text, whatever keys made it: a phone's keyboard sends key
    // events without a usable key.
    entry.addEventListener('input', function (event) {
        if (event.inputType && event.inputType.indexOf('delete') === 0) {
            backspace();
        } else {
            var typed = entry.value.toUpperCase().replace(/[^A-Z0-9]/g, '');
            for (var j = 0; j < typed.length; j++) put(typed.charAt(j));
        }
        resetEntry();
    });
    entry.addEventListener('focus', function () {
        resetEntry();
        if (current < 0) selectWord(words[0]);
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
    document.getElementById('clues').addEventListener('click', function (event) {
        var item = event.target.closest('li');
        if (!item) return;
        selectWord(words[Number(item.dataset.word)]);
        focusEntry();
        // On a phone the clues stand below the grid: bring the word into view.
        cells[current].element.scrollIntoView({ block: 'nearest' });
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

    var actions = {
        check: function (squares, scope) {
            var wrong = 0;
            squares.forEach(function (s) {
                if (letters[s] && letters[s] !== answers[s]) {
                    marks[s] = 'wrong';
                    wrong++;
                }
            });
            changed(squares);
            if (!isSolved()) {
                say(wrong === 0 ? 'No wrong letters in the ' + scope + '.'
                                : wrong + (wrong === 1 ? ' wrong letter' : ' wrong letters') +
                                      ' in the ' + scope + ', marked.');
            }
        },
        reveal: function (squares) {
            squares.forEach(function (s) {
                if (letters[s] !== answers[s] || marks[s] === 'wrong') {
                    letters[s] = answers[s];
                    marks[s] = 'revealed';
                }
            });
            changed(squares);
        },
        clear: function (squares) {
            squares.forEach(function (s) {
                letters[s] = '';
                marks[s] = '';
            });
            changed(squares);
            say('');
        }
    };

    document.getElementById('controls').addEventListener('click', function (event) {
        var button = event.target.closest('button');
        if (!button) return;
        var action = button.dataset.action.split('-');
        if (action[0] === 'print') {
            window.print();
            return;
        }
        if (current < 0) selectWord(words[0]);
        actions[action[0]](squaresOf(action[1]), action[1]);
    });

    load();
    drawGrid();
    drawClues();
    selectWord(words[0]);
    if (isSolved()) say('Solved! Every square is right.', true);
    performance.mark('tessagram-ready');
})();
