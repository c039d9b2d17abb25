#ifndef PERMISSOES_H
#define PERMISSOES_H

// The operator's rights: the bits of the view and command masks with the check box
// that edits each, the mask <-> boxes conversions of the login detail dialog, and the
// one refusal box of the gated windows.

#include <QList>
#include <cstdint>

#include "core/permissao.h"

class QCheckBox;
class QWidget;

namespace permissoes {

struct Direito
{
    int bit;
    const char* caixa;   // object name of the check box
    int linha;           // cell in its tab's grid
    int coluna;
};

// View mask: bits 0 to 32, in bit order (bit 26 before 27 and 28).
const QList<Direito>& visualizacao();
// Command mask: bits 0 to 11 and 13 to 23, in bit order.
const QList<Direito>& comandos();

// View bits tested by the administration windows.
constexpr int VIS_CAD_LOGIN = 0;
constexpr int VIS_CAD_MACRO_KX71 = 12;
constexpr int VIS_DIRECIONAMENTO_VEICULO = 24;
constexpr int VIS_SEQUENCIA_MACRO_KX71 = 26;
constexpr int VIS_ADD_SEQUENCIA_MACRO_KX71 = 27;
constexpr int VIS_REM_SEQUENCIA_MACRO_KX71 = 28;
constexpr int VIS_GRUPOS_VEICULOS = 29;
// Command bit whose refusal names the odometer.
constexpr int COM_ODOMETRO = 16;
// Command bit of the cancelling of pending commands.
constexpr int COM_CANCELAR_COMANDO = 3;

// The mask of a table built from the boxes under raiz: bit n set exactly when its box is
// checked; bits without a box stay 0.
uint64_t mascaraDasCaixas(const QWidget* raiz, const QList<Direito>& tabela);
// Sets every box of the table under raiz to its bit of the mask, in table order.
void marcarCaixas(QWidget* raiz, const QList<Direito>& tabela, uint64_t mascara);
// Sets every box of the table under raiz to marcar, in table order.
void marcarTodas(QWidget* raiz, const QList<Direito>& tabela, bool marcar);
// The box of a right under raiz; null when the form has none.
QCheckBox* caixaDe(const QWidget* raiz, const Direito& d);

} // namespace permissoes

#endif
