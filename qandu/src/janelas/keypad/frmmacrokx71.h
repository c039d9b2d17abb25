#ifndef FRMMACROKX71_H
#define FRMMACROKX71_H

#include <QDialog>
#include <QString>
#include <cstdint>

class cliConf;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// Editor of one Kx71 macro: name, text with field markup, preview and logout box.
class frmMacroKx71 : public QDialog
{
    Q_OBJECT

public:
    frmMacroKx71(QWidget* parent, cliConf* conf, uint32_t oid, const QString& nome, const QString& macro);
    ~frmMacroKx71() override;

    QString getMacro() const;
    bool getLogout() const;
    QString getNome() const;
    QString conteudo() const;
    // First failed check shown in a box; true when all pass.
    bool verificarMacro();
    // Writes the field records of the text into the cache.
    void gravar(uint32_t oid);
    void carregar(const QString& macro);

    QLineEdit* getCampoNome() const { return ledtNome; }
    QTextEdit* getEntrada() const { return tedtMacroEntrada; }
    QTextEdit* getPrevia() const { return tedtMacroFinal; }
    QLabel* getContador() const { return lblContador; }
    QCheckBox* getObrigatorio() const { return chkObrigatorio; }
    QCheckBox* getCaixaLogout() const { return chkLogout; }
    QPushButton* getBotaoOk() const { return btnOk; }
    // Last HTML given to the preview.
    QString getHtmlPrevia() const { return htmlPrevia; }

private slots:
    void on_tedtMacroEntrada_textChanged();
    void on_ledtNome_textChanged(const QString& texto);
    void on_btnOk_clicked();
    void on_chkLogout_clicked(bool checked);

private:
    bool tratarTexto();
    void contarCaracteres();
    void definirFonte();
    void definirTexto(const QString& texto, int cursor);
    QPushButton* botaoCampo(const QString& texto, const char* opcional, const char* obrigatorio, const char* rastro);

    uint32_t oid;
    int selecao = 0;
    QString classe;
    cliConf* conf;
    // The stored name the editor opened with.
    QString nomeDado;
    int contador = 0;
    QString ultimoTexto;
    QString htmlPrevia;

    QLineEdit* ledtNome = nullptr;
    QCheckBox* chkObrigatorio = nullptr;
    QTextEdit* tedtMacroEntrada = nullptr;
    QCheckBox* chkLogout = nullptr;
    QTextEdit* tedtMacroFinal = nullptr;
    QLabel* lblContador = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancelar = nullptr;
};

#endif
