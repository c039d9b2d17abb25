#ifndef MEDIDAS_H
#define MEDIDAS_H

class QLineEdit;
class QTableView;

// Characters a user, login or password field shows without scrolling.
constexpr int CARACTERES_CREDENCIAL = 20;

// Width a line edit needs to show the given number of characters of its font.
int larguraParaCaracteres(const QLineEdit* campo, int caracteres);

// Widens every visible column narrower than its header text; wider ones stay as they are.
void alargarColunasAosTitulos(QTableView* tabela);

#endif // MEDIDAS_H
