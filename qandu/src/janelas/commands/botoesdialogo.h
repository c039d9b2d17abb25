#ifndef BOTOESDIALOGO_H
#define BOTOESDIALOGO_H

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QPushButton;

// "&Ok" (accepts) and "&Cancelar" (rejects) of a command dialog, with their icons,
// named "btnOk" and "btnCancelar".
struct BotoesDialogo
{
    QPushButton* ok;
    QPushButton* cancelar;
};
BotoesDialogo criarOkCancelar(QDialog* janela);
// The two buttons appended to a row; returns "&Ok".
QPushButton* adicionarOkCancelar(QDialog* janela, QBoxLayout* linha);
// A new row with the two buttons centred between stretches, for the caller to place;
// "&Ok" goes to *ok when asked.
QHBoxLayout* linhaOkCancelar(QDialog* janela, QPushButton** ok = nullptr);

#endif
