#ifndef DADOSSEQUENCIAMACROKX71_H
#define DADOSSEQUENCIAMACROKX71_H

#include <QMetaType>
#include <QString>
#include <cstdint>

// A keypad macro sequence (table sequenciamento_macros).
class dadosSequenciaMacroKx71
{
public:
    dadosSequenciaMacroKx71();
    dadosSequenciaMacroKx71(uint32_t sqmoid, const QString& sqmnome);
    dadosSequenciaMacroKx71(const dadosSequenciaMacroKx71&) = default;
    dadosSequenciaMacroKx71(dadosSequenciaMacroKx71&&) = default;
    dadosSequenciaMacroKx71& operator=(const dadosSequenciaMacroKx71&) = default;
    dadosSequenciaMacroKx71& operator=(dadosSequenciaMacroKx71&&) = default;
    ~dadosSequenciaMacroKx71() = default;

    QString getClasse() const { return classe; }
    uint32_t getSqmoid() const { return sqmoid; }
    QString getSqmnome() const { return sqmnome; }

    QString classe;
    uint32_t sqmoid = 0;
    QString sqmnome;
};

Q_DECLARE_METATYPE(dadosSequenciaMacroKx71)

#endif // DADOSSEQUENCIAMACROKX71_H
