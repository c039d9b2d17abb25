#ifndef FRMLAYOUTATUALWRP8_H
#define FRMLAYOUTATUALWRP8_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QLabel;
class QTableWidget;

// The Wrp8 keyboard layout currently on a vehicle: key, macro and text of each line.
class frmLayoutAtualWrp8 : public QDialog
{
    Q_OBJECT

public:
    explicit frmLayoutAtualWrp8(QWidget* parent = nullptr);
    ~frmLayoutAtualWrp8() override;

    void carregarLayout(const QString& nome, const QList<uint32_t>& teclas, const QList<uint32_t>& macros,
                        const QStringList& textos);

    QLabel* getRotuloNome() const { return lblNomeLayout; }
    QTableWidget* getTabela() const { return tblMacros; }

private slots:
    void on_btnFechar_clicked();

private:
    QLabel* lblNomeLayout = nullptr;
    QTableWidget* tblMacros = nullptr;
};

#endif
