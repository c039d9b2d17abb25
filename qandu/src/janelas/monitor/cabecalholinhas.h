#ifndef CABECALHOLINHAS_H
#define CABECALHOLINHAS_H

#include <QHeaderView>
#include <QPointer>

// The row header of the monitor table. While every section keeps the default height, in
// its own place and shown, a removed row only shortens the header by its last section and
// an inserted one only lengthens it by one (the header's own handling moves or visits
// every later section each time); once a section is resized, by hand or to its contents,
// removals and insertions go the header's own way until the header is emptied.
class cabecalhoLinhas : public QHeaderView
{
    Q_OBJECT

public:
    explicit cabecalhoLinhas(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // No section resized, hidden or moved: any section stands for any row.
    bool secoesIguais() const;

private:
    void linhasRemovidas(const QModelIndex& pai, int primeira, int ultima);
    void linhasInseridas(const QModelIndex& pai, int primeira, int ultima);

    QPointer<QAbstractItemModel> modeloLigado;
    bool redimensionada = false;
};

#endif
