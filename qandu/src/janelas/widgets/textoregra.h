#ifndef TEXTOREGRA_H
#define TEXTOREGRA_H

#include <QList>
#include <QString>
#include <QStringList>

class sFrameEventoItemAbstract;

// Stored texts of a rule side: item texts composed from prepared rows, and the splitting of a
// stored side into the item texts the rows load.
namespace textoRegra {

enum class Lado { Condicao, Acao };

// Item text of one row: three tokens (four for the Qb900 embedded-action row); empty when the
// chosen entry stands for no item; the loaded text while the row shows it unedited. The camera
// item 538 is written in its stored form. A typed value is trimmed on the action side, and on
// the condition side too when aparar is set.
QString item(const sFrameEventoItemAbstract* linha, Lado lado, bool aparar = false);

// The item texts of the rows, in order, joined by single blanks.
QString compor(const QList<sFrameEventoItemAbstract*>& linhas, Lado lado, bool aparar = false);

// Item texts of a stored side, tokensPorItem tokens each, from token inicio on; leftover tokens
// are ignored. The rows load them as they are, the camera item's stored form included.
QStringList itens(const QString& regra, int tokensPorItem = 3, int inicio = 0);

} // namespace textoRegra

#endif // TEXTOREGRA_H
