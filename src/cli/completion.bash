# bash completion for veldrak: its commands, their options, the part size
# methods, the hole patterns, the gauges and the materials.

_veldrak() {
  local cur prev command="" method="" i word
  COMPREPLY=()
  cur=${COMP_WORDS[COMP_CWORD]}
  prev=${COMP_WORDS[COMP_CWORD-1]}
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    [[ $word == -* ]] && continue
    if [[ -z $command ]]; then
      command=$word
    elif [[ $command == develop && -z $method ]]; then
      method=$word
    fi
  done

  local formats="--json --csv --help"
  case $command in
    "")
      COMPREPLY=($(compgen -W "k-factor bend-allowance radius develop triangle countersink open-area mm gauge batch --json --csv --help --version" -- "$cur"))
      ;;
    k-factor | bend-allowance)
      COMPREPLY=($(compgen -W "--thickness --radius --angle $formats" -- "$cur"))
      ;;
    radius)
      COMPREPLY=($(compgen -W "--thickness --k-factor $formats" -- "$cur"))
      ;;
    develop)
      case $method in
        "") COMPREPLY=($(compgen -W "single-k multiple-k single-ba multiple-ba mixed --help" -- "$cur")) ;;
        single-k | single-ba | 1 | 3)
          COMPREPLY=($(compgen -W "--thickness --radius --angle $formats" -- "$cur")) ;;
        *) COMPREPLY=($(compgen -W "--thickness $formats" -- "$cur")) ;;
      esac
      ;;
    triangle)
      COMPREPLY=($(compgen -W "--right a= b= c= A= B= C= $formats" -- "$cur"))
      compopt -o nospace 2>/dev/null
      ;;
    countersink)
      COMPREPLY=($(compgen -W "--thickness --angle --diameter $formats" -- "$cur"))
      ;;
    open-area)
      COMPREPLY=($(compgen -W "square staggered --pattern --diameter --distance $formats" -- "$cur"))
      ;;
    mm)
      COMPREPLY=($(compgen -W "$formats" -- "$cur"))
      ;;
    gauge)
      if [[ $prev == --material ]]; then
        COMPREPLY=($(compgen -W "steel aluminum stainless" -- "$cur"))
      else
        COMPREPLY=($(compgen -W "28 26 24 22 20 18 16 14 13 12 11 10 1/8 8 7 3/16 1/4 --material $formats" -- "$cur"))
      fi
      ;;
    batch)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$formats" -- "$cur"))
      else
        COMPREPLY=($(compgen -f -- "$cur"))
      fi
      ;;
  esac
}
complete -F _veldrak veldrak
