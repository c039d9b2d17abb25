#ifndef FRMCONFIGGRUPONOMES_H
#define FRMCONFIGGRUPONOMES_H

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "admin/permissoes.h"

class cliConf;
class QLineEdit;
class QPushButton;

// The names of the 15 groups of a layout joined into one text: group 1 first, "@|@"
// between two names, nothing else.
QString juntarNomesGrupos(const QStringList& nomes);

// What tells one group-name window from the other.
struct DefConfigGrupo
{
    const char* contexto;       // the window's messages and fixed names
    const char* contextoForm;   // the form's texts
    const char* titulo;
    const char* icone;
    int bit;
    permissoes::Recusa recusa;
    const char* prefixoCampo;   // object name of field n: the prefix and n in two digits
    const char* textoInicial;   // text of field n before any load: the text and n in two digits
    const char* fixo1;
    const char* fixo2;
    const char* erroRecepcao;   // when the answer lacks names
    bool preencherVazios;       // an empty field of group 3..15 is sent with its first text
    const char* tipoGravacao;   // kind of the names' save
};

// The names of the 15 groups of a layout: groups 1 and 2 fixed, 3 to 5 blank, 6 to 15
// free. Read from the service on opening, written back whole by Salvar.
class frmConfigGrupoNomes : public QDialog
{
    Q_OBJECT

public:
    static constexpr int GRUPOS = 15;

    frmConfigGrupoNomes(QWidget* parent, cliConf* conf, const DefConfigGrupo& def);
    ~frmConfigGrupoNomes() override;

    QLineEdit* campo(int grupo) const { return campos.value(grupo - 1); }

protected:
    virtual void pedirNomes() = 0;
    virtual void enviarNomes(const QString& nomes) = 0;

    // The opening: the request once the view right is there.
    void abrir();
    void receber(uint16_t ticket, const QStringList& nomes);
    void salvar();

private:
    QString tt(const char* texto) const;
    // The fixed names in the language shown, groups 3 to 5 blank, the free ones from nomes.
    void mostrarNomes(const QStringList& nomes);
    // A refused or unanswered save opens the window again with the names as sent.
    void gravacaoTerminada(uint16_t ticket, int resultado);

    cliConf* conf;
    const DefConfigGrupo& def;
    QList<QLineEdit*> campos;
    QPushButton* btnSalvar = nullptr;
    // The unanswered save, with the names typed for it.
    int ticketGravacao = -1;
    QStringList nomesEnviados;
    // Opened from the names of a save still unanswered: Salvar waits for its answer.
    bool aguardandoGravacao = false;
    QString dicaSalvar;
};

#endif
