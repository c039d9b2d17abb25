#ifndef VALIDADORTECLADO_H
#define VALIDADORTECLADO_H

class QLineEdit;

// Texts typed for keypad terminals: unaccented ASCII letters, digits, white space and
// ! ? * . ( ) - _ only. Texts set by the program are not checked.
namespace validadorTeclado {

// Gives the box its own validator, owned by the box.
void aplicar(QLineEdit* caixa);

} // namespace validadorTeclado

#endif
