#ifndef FRMMSGPOPUP_H
#define FRMMSGPOPUP_H

#include <QDialog>
#include <QStringList>

// Warning after a guidance layout embark: the groups that were not embarked and the chosen
// vehicles without compatible equipment, with one fixed sentence.
class frmMsgPopup : public QDialog
{
    Q_OBJECT

public:
    frmMsgPopup(QWidget* parent, int totalGrupos, const QStringList& gruposNaoEmbarcados,
                const QStringList& veiculosSemEquipamento);

    // The sentence for a layout of totalGrupos groups.
    static QString mensagem(int totalGrupos);

private slots:
    void on_btnFechar_clicked();
};

#endif
