# Reads the vocabulary and then the recipes, and prints each recipe as "file:line name plain SoX effects".

function expand(text,    words, count, i, k, body, word, result) {
    count = split(text, words)
    for (i = 1; i <= count; i++) {
        word = words[i]
        if (word in meaning) {
            body = meaning[word]
            for (k = 1; k <= arity[word]; k++) gsub(parameter[word, k], words[++i], body)
            result = result expand(body)
        } else {
            result = result " " word
        }
    }
    return result
}

/^[ \t]*(#|$)/ { next }

FILENAME == ARGV[1] {
    for (field = 2; field < NF && $field != "="; field++) parameter[$1, ++arity[$1]] = $field
    meaning[$1] = substr($0, index($0, "=") + 1)
    next
}

{
    name = $1
    $1 = ""
    print FILENAME ":" FNR, name expand($0)
}
