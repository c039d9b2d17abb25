#ifndef FRMUPLOADSEQUENCIAMACROKX71_H
#define FRMUPLOADSEQUENCIAMACROKX71_H

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

#include "ui_dlgUploadSequenciaMacroKx71.h"

class cliConf;

// Chooses, checks and hands over the file of a new Kx71 macro sequence.
class frmUploadSequenciaMacroKx71 : public QDialog, private Ui::dlgUploadSequenciaMacroKx71
{
    Q_OBJECT

public:
    // Largest file accepted; a ".mcx" file is handed over with one zero byte after it.
    static constexpr qint64 TAMANHO_MAXIMO = 524288;

    // The open-file dialog; tests put a chooser of their own here.
    using EscolhaArquivo = std::function<QString(QWidget* pai, const QString& titulo, const QString& pasta,
                                                 const QString& filtro)>;
    static EscolhaArquivo escolherArquivo;

    frmUploadSequenciaMacroKx71(QWidget* parent, cliConf* conf);
    ~frmUploadSequenciaMacroKx71() override;

    void limpar();
    QString getArquivo() const { return ledtArquivo->text(); }
    QByteArray getBytes() const { return byteArrayArquivo; }

public slots:
    void show();

signals:
    void uploadSequenciaMacroKx71(QList<uint32_t> lstVeioid, QByteArray byteArrayArquivo);

private slots:
    void on_tbtnArquivo_clicked();
    void on_btnOk_clicked();

private:
    void recusar(const QString& texto);

    cliConf* conf;
    QByteArray byteArrayArquivo;
};

#endif // FRMUPLOADSEQUENCIAMACROKX71_H
