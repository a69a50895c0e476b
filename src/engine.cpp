// Gives every engine library one translation unit while its folder is still empty.
