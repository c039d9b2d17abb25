#ifndef FRMCADSEQUENCIAPONTOS_H
#define FRMCADSEQUENCIAPONTOS_H

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "ui_dlgSequenciaPontos.h"

class cliConf;

// Reference-point sequences uploaded from CSV files: the file is checked for size only
// and sent as it was read, embarked on one vehicle or only uploaded.
class frmCadSequenciaPontos : public QDialog, private Ui_dlgSequenciaPontos
{
    Q_OBJECT

public:
    // Largest file accepted.
    static constexpr qint64 TAMANHO_MAXIMO = 524288;

    // The open-file dialog; tests put a chooser of their own here.
    using EscolhaArquivo = std::function<QString(QWidget* pai, const QString& titulo, const QString& pasta,
                                                 const QString& filtro)>;
    static EscolhaArquivo escolherArquivo;

    frmCadSequenciaPontos(QWidget* parent, cliConf* conf);
    ~frmCadSequenciaPontos() override;

    // Clean form: no file, item 0 in both lists, embark mode, layouts asked again.
    void limpar();

    QString getArquivo() const { return ledtArquivo->text(); }
    QByteArray getConteudo() const { return byteArrayArquivo; }
    QComboBox* getComboVeiculos() const { return cmbVeiculoEmbarcar; }
    QComboBox* getComboLayouts() const { return cmbLayoutPontos; }
    QCheckBox* getSomenteUpload() const { return chbSomenteUpload; }
    QPushButton* getBotaoEmbarcar() const { return btnEmbarcar; }
    QToolButton* getBotaoArquivo() const { return tbtnArquivo; }
    QLabel* getNota() const { return label; }

signals:
    // requests
    void embarcarSequenciaPontosYmr(QObject* solicitante, uint32_t veioid, QByteArray byteArrayArquivo,
                                    uint32_t layoutPontos);
    void getLayoutsGrupoPonto(QObject* solicitante);

public slots:
    void show();
    // answers
    void embarcarSequenciaPontosYmrOk(uint16_t nrTicket);
    void getLayoutsGrupoPontoOk(uint16_t nrTicket, QStringList stlNomes, QList<uint32_t> lstIds);

private slots:
    void on_tbtnArquivo_clicked();
    void on_btnEmbarcar_clicked();
    void on_chbSomenteUpload_clicked(bool checked);

private:
    void carregarCombos();

    cliConf* conf;
    QByteArray byteArrayArquivo;
};

#endif
